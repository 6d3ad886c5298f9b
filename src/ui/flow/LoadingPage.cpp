/*
 * Runs a scene change behind a progress page. LoadMenus and LoadRace write the target to
 * GlobalConst and call LoadScene, which saves, lowers the ready flags and starts both the scene
 * load and the Load routine. Load fills the bar, then WaitForScene polls the flags, and StartScene
 * hides the page and opens the dialogs of the menus or the race. InitScene joins the same chain at
 * Load, without asking for a scene.
 */
#include "ui/flow/LoadingPage.h"

#include "data/codecs/IDTool.h"
#include "data/edition/CollectInfoEvent.h"
#include "data/save/PlayerData.h"
#include "data/services/AudioManger.h"
#include "data/services/GlobalConst.h"
#include "engine/scene/World.h"
#include "engine/sprites/Pointers.h"
#include "ui/Roles.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/input/PublicSceneObject.h"
#include "ui/text/GlyphonTextMesh.h"
#include "ui/widgets/ProgressBars.h"

namespace brakkovar {
namespace {

constexpr int kFull = 100;
// Below this value the bar gains kQuickStep a frame, from here on 1: 50 / 5 = 10 frames, then 50
// more, so 100 is reached after 60.
constexpr int kQuickUpTo = 50;
constexpr int kQuickStep = 5;
constexpr float kPauseSeconds = 0.2F;
constexpr int kFirstLevelWithSignIn = 2;

void Report(std::string_view state) {
  const std::string text = fmt::format("{}{} To:{}", state, PlayerData::Instance().GetSelectedLevel(),
                                       EnumName(GlobalConst::SceneName));
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Loading, {"state", text});
}

void OpenLevelMap() {
  // The index is one below the model type, so type 1 gives index 0.
  BriefingScreen::Get().SetModelIndex(IDTool::GetModelType(PlayerData::Instance().GetSelectedModel()) - 1);
  Dialogs().ShowModule(UISceneModuleType::LevelSelect);
}

void OpenRequestedDialog() {
  using enum UISceneModuleType;
  const int challengeLevel = PlayerData::Instance().GetCurrentChallengeLevel();
  switch (GlobalConst::ShowModuleType) {
    case MainInterface:
      if (!GlobalConst::IsSignIn && challengeLevel >= kFirstLevelWithSignIn) Dialogs().ShowModule(SignIn);
      break;
    case LevelSelect:
      OpenLevelMap();
      break;
    case LevelInfo:
      OpenLevelMap();
      // The data is set before the dialog is shown, over the level map opened just above.
      BriefingScreen::Get().InitData(challengeLevel);
      Dialogs().ShowModule(LevelInfo);
      break;
    case LockTip:
      LockTipScreen::Get().InitUnlockTip();
      Dialogs().ShowModule(LockTip);
      break;
    default:
      break;
  }
}

}  // namespace

BRAK_COMPONENT(LoadingPage);

void LoadingPage::Describe(Fields& fields) {
  BRAK_FIELDS(fields, ProgressBar, ProgressText);
}

void LoadingPage::OnEnable() {
  // The block lasts as long as the page is enabled; OnDisable lifts it.
  Pointers::SetBlocked(true);
}

void LoadingPage::OnDisable() {
  Pointers::SetBlocked(false);
}

void LoadingPage::InitScene() {
  PublishInstance();
  GetNode().KeepAcrossScenes();
  PublicSceneObject::Instance().Init();
  Report("start  level");
  GetNode().SetActive(true);
  StartRoutine(Load());
}

void LoadingPage::LoadScene() {
  // The page's active state is the lock: a second request returns before it saves or touches the
  // ready flags.
  if (IsShown()) return;
  PlayerData::Instance().ClearPlayerDataChangeEvent();
  PublicSceneObject::Instance().ClearAndroidBackKeyEvent();
  PlayerData::Instance().SaveData();
  ExchangeState::Get().SaveData();
  // Both flags must be down before the load begins, or WaitForScene could pass on values left by
  // the previous scene. For the menus, UIManager raises them after creating its dialogs.
  GlobalConst::IsReady = false;
  GlobalConst::IsUIReady = false;

  GetNode().SetActive(true);
  World::Get().LoadScene(EnumName(GlobalConst::SceneName));
  StartRoutine(Load());
  Report("start level");
}

void LoadingPage::LoadMenus(UISceneModuleType dialog) {
  GlobalConst::ShowModuleType = dialog;
  GlobalConst::SceneName = SceneType::UIScene;
  LoadScene();
}

void LoadingPage::LoadRace() {
  GlobalConst::SceneName = SceneType::GameScene;
  LoadScene();
}

Routine LoadingPage::Load() {
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(false);
  AudioManger::Instance().StopAll();
  // The page is reused for each change, so the count has to start over.
  curProgress = 0;
  while (curProgress < kFull) {
    SetProgress();
    co_await EndOfFrame();
  }
  co_await Seconds(kPauseSeconds);
  LoadSceneComplete();
}

void LoadingPage::SetProgress() {
  curProgress += curProgress < kQuickUpTo ? kQuickStep : 1;
  ProgressText->SetText(fmt::format("{}%", curProgress));
  // The text takes the percentage and the bar a fraction: 55 gives "55%" and 0.55.
  ProgressBar->SetProgress(static_cast<float>(curProgress) / kFull);
}

void LoadingPage::LoadSceneComplete() {
  Report("end level");
  ExchangeState::Get().InitFromServer();
  RestartRoutine("WaitForScene", WaitForScene());
}

// A full bar does not mean a ready scene. This checks again every 0.2 seconds, with no time limit.
Routine LoadingPage::WaitForScene() {
  while (!GlobalConst::IsReady || !GlobalConst::IsUIReady) co_await Seconds(kPauseSeconds);
  StartScene();
}

void LoadingPage::StartScene() {
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(true);
  // From here IsShown is false, so the dialogs opened below can ask for another scene change.
  GetNode().SetActive(false);
  if (GlobalConst::SceneName == SceneType::GameScene) {
    LoadGameSceneComplete();
  } else {
    LoadUISceneComplete();
  }
}

void LoadingPage::LoadUISceneComplete() {
  Dialogs().ShowModule(UISceneModuleType::PropertyDisplay);
  Dialogs().ShowModule(UISceneModuleType::MainInterface);
  // Comes after the main interface, so that the requested dialog opens on top of it.
  OpenRequestedDialog();
  AudioManger::Instance().PlayMusic(AudioManger::MusicName::UIBackground);
}

void LoadingPage::LoadGameSceneComplete() {
  Dialogs().ShowModule(UISceneModuleType::GamePlayerUI);
  RaceFlow::Get().StartFromLoading();
  AudioManger::Instance().PlayMusic(AudioManger::MusicName::GameBackground);
}

}  // namespace brakkovar
