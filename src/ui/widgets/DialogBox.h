// The race scene's message box, which goes away by itself after a time in which the race is not paused.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class GlyphonTextMesh;

class DialogBox : public Component, public SceneInstance<DialogBox> {
 public:
  void Init();
  void ShowDialog(std::string text, float time);
  void OnButtonClick();
  void Hide() { GetNode().SetActive(false); }

  void Describe(Fields& fields) override;

 private:
  Routine HideInTime();

  Ref<GlyphonTextMesh> TextInfo;
  float TimeHideTime = 2;
};

}  // namespace brakkovar
