// The one way to change scene. The page lives for the whole process, covers the change, saves on the way, and
// starts the new scene once that is ready. Its bar keeps a fixed pace, whatever the real progress.
#pragma once

#include "data/enums/UISceneModuleType.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class GlyphonTextMesh;
class ProgressBarNoMask;

class LoadingPage : public Component, public SceneInstance<LoadingPage> {
 public:
  // Covers the building of the app's first scene.
  void InitScene();
  // Changes to the scene GlobalConst::SceneName. Ignored while the page is up.
  void LoadScene();
  // The same to the menus, which then open that dialog, and to a race as the save describes it.
  void LoadMenus(UISceneModuleType dialog);
  void LoadRace();
  bool IsShown() const { return GetNode().IsActive(); }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine Load();
  Routine WaitForScene();
  void SetProgress();
  void LoadSceneComplete();
  void StartScene();
  static void LoadUISceneComplete();
  static void LoadGameSceneComplete();

  Ref<ProgressBarNoMask> ProgressBar;
  Ref<GlyphonTextMesh> ProgressText;
  int curProgress = 0;
};

}  // namespace brakkovar
