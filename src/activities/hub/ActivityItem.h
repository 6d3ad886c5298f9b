// A row of the activity hub. Its button is grey unless the host has switched that activity on.
#pragma once

#include "data/enums/UISceneModuleType.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class Sprite;

class ActivityItem : public Component {
 public:
  // False for a dialog that is no activity of the hub.
  static bool IsSwitchedOn(UISceneModuleType activity);

  void Init(int index);
  void GoOnClick();

  void Describe(Fields& fields) override;

  Ref<Node> TipsGameobj;  // shown while a reward is waiting

 private:
  void SetBtnState();
  void SetIconImage(std::string_view iconName);
  void SetTitleText(std::string title);
  void SetDescText(std::string desc);

  Ref<Node> goGetButton;
  Ref<Node> grayGetButton;
  Ref<Sprite> IconImage;
  Ref<GlyphonTextMesh> TitleText;
  Ref<GlyphonTextMesh> DescText;

  UISceneModuleType goSceneModuleType = UISceneModuleType::MainInterface;
};

}  // namespace brakkovar
