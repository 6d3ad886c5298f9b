/*
 * Moves a race between its stages by switching the shared pause flag and calling on the screens,
 * sound, services and car manager. A time-out pauses the race and offers a revive, which Reborn
 * carries out. A finish stores the result and shows a hint, then the ranking; ShowEndGame later
 * pauses the race, opens the score and clears the track after a delay.
 */
#include "race/control/GameController.h"

#include "data/edition/CollectInfoEvent.h"
#include "data/save/PlayerData.h"
#include "data/services/AudioManger.h"
#include "data/services/GlobalConst.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "race/anim/AnimatorManager.h"
#include "race/camera/CarCameraFollow.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerCarControl.h"
#include "race/control/CarManager.h"
#include "race/control/GameData.h"
#include "race/control/RaceRoles.h"
#include "race/items/CreatePropManager.h"
#include "race/items/LiBaoProp.h"
#include "race/road/RoadPathManager.h"
#include "ui/flow/LoadingPage.h"
#include "ui/input/EventLayerController.h"
#include "ui/input/PublicSceneObject.h"

namespace brakkovar {

namespace {

constexpr float kReviveOfferDelay = 0.7F;
// Long enough for the ending screen's backdrop to cover the track.
constexpr float kClearTrackDelay = 0.8F;

// Endless runs have no level of their own and are reported as 0.
int ReportedLevel() {
  PlayerData& save = PlayerData::Instance();
  return save.IsWuJinGameMode() ? 0 : save.GetSelectedLevel();
}

void BlockInput() {
  EventLayerController::Instance()->SetEventLayer(EventLayer::Nothing);
}

}  // namespace

BRAK_COMPONENT(GameController);

void GameController::OnStart() {
  GameData::Instance()->Init();
  RaceScreens::Get().Init();
  GlobalConst::IsReady = true;
  LiBaoProp::isShow = false;
}

void GameController::StartFromLoading() {
  RaceServices::Get().ReportStart(ReportedLevel());
  CollectInfoEvent::StartLevel(ReportedLevel());
  CarCameraFollow::Instance()->ShowStartAnim();
  BlockInput();
}

void GameController::StartGo() {
  // GameData starts out paused, so this is what sets the cars going.
  GameData::Instance()->SetIsPause(false);
}

void GameController::PauseGame() {
  GameData::Instance()->SetIsPause(true);
  AudioManger::Instance().PauseMusic();
  AudioManger::Instance().PauseSound();
}

void GameController::ResumeGame() {
  GameData::Instance()->SetIsPause(false);
  AudioManger::Instance().UnPauseMusic();
  AudioManger::Instance().UnPauseSound();
}

void GameController::Dead() {
  // A race that is already paused, by an earlier time-out for one, must not get a second offer or
  // event.
  if (GameData::Instance()->IsPause()) return;
  GameData::Instance()->SetIsPause(true);
  // The race's pause flag is separate from the tweens, so they are stopped here and resumed in
  // Reborn.
  Tween::PauseAll();
  BlockInput();
  StartRoutine(OfferRevive());

  PlayerData& save = PlayerData::Instance();
  // The Chinese keys mean "selected mode" and "selected level"; each is followed by its value.
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Dead, {"选择模式", save.GetGameMode(), "选择关卡",
                                                                  std::to_string(save.GetSelectedLevel())});
  AudioManger::Instance().PlaySound(AudioManger::SoundName::ZeltorDeath);
}

Routine GameController::OfferRevive() {
  co_await Seconds(kReviveOfferDelay);
  RaceScreens::Get().OpenRevive();
}

void GameController::Reborn() {
  Tween::ResumeAll();
  GameData::Instance()->SetIsPause(false);
  // Adds the time that lifts the clock's limit; without it the next step would time out again.
  CarManager::Instance()->Reborn();
}

// The race is not paused here, so cars can drive on behind the hint; ShowEndGame pauses it.
void GameController::FinishGame(bool isWin) {
  RaceServices::Get().ShowSpacedInterstitial();
  RaceServices::Get().ReportResult(ReportedLevel(), isWin);
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(false);

  // In this order: a won race takes no more changes of rank.
  CarManager::Instance()->SetFinalRank();
  GameData::Instance()->IsWin = isWin;
  CreatePropManager::Instance()->GetNode().SetActive(false);

  // The missions are checked only once the final rank and the win flag are stored, so they can
  // rely on both.
  if (isWin) RaceMissions::Get().CheckMission();
  if (const Ref<AnimatorManager> driver = PlayerCarControl::Instance()->carMove->animManager) {
    isWin ? driver->Win() : driver->Fail();
  }
  // The callback looks the controller up when it runs instead of holding on to this one.
  RaceScreens::Get().OpenFinishHint(isWin, [] { Instance()->AfterWinEffect(); });
}

void GameController::AfterWinEffect() {
  RaceScreens::Get().OpenRanking();
}

void GameController::ShowEndGame() {
  RaceServices::Get().ShowInterstitial();
  GameData::Instance()->SetIsPause(true);
  RaceScreens::Get().OpenEndingScore();
  StrikeTrack();
  RaceServices::Get().HideBanner();
}

Routine GameController::ClearTrack() {
  co_await Seconds(kClearTrackDelay);
  RoadPathManager::Instance()->DestoryResource();
  for (const char* name : {"Car", "Manager"}) {
    // Either node may be absent from the scene, and is then passed over.
    if (const Ref<Node> node = World::Get().Scene().Find(name)) node->SetActive(false);
  }
}

void GameController::RestartGame() {
  // Only level races go back to the map for a waiting offer; an endless run restarts at once.
  if (!PlayerData::Instance().IsWuJinGameMode() && RaceServices::Get().IsOfferWaitingOnMap()) {
    LoadingPage::Instance()->LoadMenus(UISceneModuleType::LevelSelect);
  } else {
    LoadingPage::Instance()->LoadRace();
  }
}

}  // namespace brakkovar
