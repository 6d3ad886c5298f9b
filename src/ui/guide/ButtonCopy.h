// Keeps the tutorial's copy of a button exactly over the real one, wherever that screen puts it. The real one
// is known by its dialog and its action; while there is none, the copy stays where it is.
#pragma once

#include <string>

#include "data/enums/UISceneModuleType.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class Button;

class ButtonCopy : public Component {
 public:
  UISceneModuleType OriginalDialog() const { return dialog; }
  Ref<Button> Original() const;
  void Follow();

  void Describe(Fields& fields) override;

 private:
  void OnAnimate() override { Follow(); }

  UISceneModuleType dialog = UISceneModuleType::MainInterface;
  std::string action;
  bool takesSize = false;  // the copy's sprite is as large as the real one's
};

}  // namespace brakkovar
