// The backdrop behind the current dialog: a picture that covers all below it, a black veil that dims it, or
// both.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "ui/dialogs/DialogTable.h"

namespace brakkovar {

class Sprite;

class TranslucentUIMaskManager : public Component, public SceneInstance<TranslucentUIMaskManager> {
 public:
  using MaskType = brakkovar::MaskType;

  void Init();
  // Fades to the look that the table of dialogs gives for the type.
  void Show(UISceneModuleType dialogType, float showTime);
  // Moves the veil to another render layer, until the next Show.
  void SetLayer(int veilLayer);

  void Describe(Fields& fields) override;

 private:
  void Fade(Sprite& sprite, const std::string& tweenId, float seconds);

  Ref<Sprite> blackBg;
  Ref<Sprite> imgBG;
  Color hideColor{1, 1, 1, 0};
  Color showColor{0.5F, 0.5F, 0.5F, 1};

  MaskType maskType = MaskType::ImageBG;
  int layer = TierLayer(1);
  int sortingOrder = 0;
  Color color = hideColor;
  float diffScreenScale = 1;
};

}  // namespace brakkovar
