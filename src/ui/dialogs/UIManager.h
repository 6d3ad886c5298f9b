// The dialog manager of the menu scene. It creates the menu dialogs behind the loading page, one a frame.
#pragma once

#include "engine/scene/SceneInstance.h"
#include "ui/dialogs/DialogStack.h"

namespace brakkovar {

class UIManager : public DialogStack, public SceneInstance<UIManager> {
 public:
  UIManager() : DialogStack(SceneType::UIScene, UISceneModuleType::MainInterface) {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  Routine UIBoxInit();
};

}  // namespace brakkovar
