// The dialog manager of the race scene. It creates the dialogs one a frame, those that the start needs first.
#pragma once

#include "engine/scene/SceneInstance.h"
#include "ui/dialogs/DialogStack.h"

namespace brakkovar {

class GameUIManager : public DialogStack, public SceneInstance<GameUIManager> {
 public:
  GameUIManager() : DialogStack(SceneType::GameScene, UISceneModuleType::GamePlayerUI) {}

  void Init();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnAppPause(bool paused) override;
  Routine UIBoxInit();
  static void ShowBan();
};

}  // namespace brakkovar
