/*
 * Carries the player's steering into the race and shows the state of the race in return. Presses
 * only set flags and start a lean; OnFrame hands those flags to the car, then refreshes the
 * read-outs that are due. Coins come by event instead and count up in a tween. Show picks the
 * read-outs that suit the race mode and hides the buttons that the tutorial has yet to introduce.
 * Late in a timed race the clock hands over to a routine with large figures, and isShowTime keeps
 * the two from running at once.
 */
#include "racescreens/hud/GamePlayerUIControllor.h"

#include <array>

#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/services/AudioManger.h"
#include "data/tables/ModelData.h"
#include "engine/core/Time.h"
#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "race/anim/AnimatorManager.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerCarControl.h"
#include "race/control/CarManager.h"
#include "race/control/GameData.h"
#include "racescreens/TimeText.h"
#include "racescreens/hud/UIItemData.h"
#include "ui/layout/SetLocalX.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

using Part = HudControls::Part;

// The challenge levels at which the tutorial introduces the buttons.
constexpr int kDrivingLesson = 1;
constexpr int kStockLesson = 2;

// A car speed of 60 reads as 120.
constexpr float kShownSpeedFactor = 2;
constexpr int kFramesPerRankCheck = 9;
// A car this close to the road's edge does not lean any further towards it.
constexpr float kEdgeMargin = 0.5F;

// The progress bar is never empty. Markers run along the rest of it.
constexpr float kLeastBarShare = 0.2F;
// Progress 0 puts a marker at -6, 0.5 at 75 and 1 at 156.
constexpr float kMarkerStartX = -6;
constexpr float kMarkerEndX = 156;
constexpr float kOpponentTipReach = 120;

constexpr int kTimeDownFrom = 10;
constexpr float kPopScale = 1.3F;
constexpr float kPopUpSeconds = 0.1F;
constexpr float kPopDownSeconds = 0.4F;
constexpr const char* kTimeDown = "TimeDown";

constexpr float kCoinCountSeconds = 0.8F;
constexpr const char* kCoinTween = "CoinCountChange";

CarMove& PlayerCar() {
  return *PlayerCarControl::Instance()->carMove;
}

void PlaceMarker(Node& marker, float progress) {
  SetLocalX(marker, Lerp(kMarkerStartX, kMarkerEndX, progress));
}

// Ranks count from 1, so rank 1 reads index 0. A rank of 0 would wrap to a huge index and make
// at() throw.
const char* OrdinalSuffix(int rank) {
  constexpr std::array kPodium{"st", "nd", "rd"};
  return rank <= std::ssize(kPodium) ? kPodium.at(static_cast<std::size_t>(rank - 1)) : "th";
}

}  // namespace

BRAK_COMPONENT(GamePlayerUIControllor);

void GamePlayerUIControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, speedText, rankText, rankDescText, textTime, timeDownText, textCoinCount, inkSprite);
  BRAK_FIELDS(fields, pathLenGO, pathProgressFront, imageCarProgerss, carPointList);
  BRAK_FIELDS(fields, opponentTipsGO, opponentIcon, opponentDisText);
  BRAK_FIELDS(fields, leftBtnGO, rightBtnGO, giftBagGO, pauseBtnGO, pickPropBtnGO, propIconSprite,
              propEffectGO, lockGO, SpeedUpItemData, FlyBombItemData, ShieldItemData);
  BRAK_ACTIONS(fields, LeftDown, LeftUp, RightDown, RightUp, PuaseButtonOnClick, GiftBtnOnClick,
               UsePropOnClick, UseSpeedUpProp, UseFlyBmobProp, UseShieldProp);
}

void GamePlayerUIControllor::OnCreate() {
  GameData::Instance()->CoinChangeEvnet.Subscribe(*this, [this](int coins) { CoinCountChange(coins); });
}

void GamePlayerUIControllor::OnEnable() {
  // The shown count starts at zero, so the first coin event after this counts up from there.
  iCoinCount = 0;
  textCoinCount->SetText(iCoinCount);
  timeDownText->GetNode().SetActive(false);
}

void GamePlayerUIControllor::Init() {
  GetNode().SetLocalPosition(ShowPosV2());
  InitPropButtons();
  Dialog::Init();
}

void GamePlayerUIControllor::Show() {
  Dialog::Show();
  const GameLevelModel mode = CarManager::Instance()->gameLevelModel;
  const bool isEndless = PlayerData::Instance().IsWuJinGameMode();
  // Weedout goes without the progress bar, and OnFrame then skips RefreshProgress altogether.
  // WuJing keeps the bar but not its points, which is why RefreshProgress returns early in that
  // mode.
  pathLenGO->SetActive(mode != GameLevelModel::Weedout);
  pathLenGO->Find("Point")->SetActive(mode != GameLevelModel::WuJing);
  SetTimerShown(isEndless || mode == GameLevelModel::Weedout);

  // An endless run has no tutorial to bring them back.
  if (!isEndless) HideUntaughtButtons();
  if (PlatformSetting::CurrentPayVersion() == PayVersionItemType::VovivUruz) giftBagGO->SetActive(false);
}

// --- Buttons

Node& GamePlayerUIControllor::ButtonOf(Part button) const {
  switch (button) {
    case Part::Left:
      return *leftBtnGO;
    case Part::Right:
      return *rightBtnGO;
    case Part::Pause:
      return *pauseBtnGO;
    case Part::PickProp:
      return *pickPropBtnGO;
    case Part::GiftBag:
      return *giftBagGO;
    case Part::FlyBomb:
      return FlyBombItemData->GetNode();
    case Part::SpeedUp:
      return SpeedUpItemData->GetNode();
    case Part::Shield:
      break;
  }
  return ShieldItemData->GetNode();
}

void GamePlayerUIControllor::HideUntaughtButtons() {
  const auto hide = [this](std::initializer_list<Part> buttons) {
    for (const Part button : buttons) ButtonOf(button).SetActive(false);
  };
  // Level 1 meets both conditions and loses all eight buttons, level 2 loses the three stock
  // buttons, and from level 3 on nothing is hidden.
  const int level = PlayerData::Instance().GetCurrentChallengeLevel();
  if (level == kDrivingLesson) hide({Part::Left, Part::Right, Part::PickProp, Part::GiftBag, Part::Pause});
  if (level <= kStockLesson) hide({Part::FlyBomb, Part::SpeedUp, Part::Shield});
}

void GamePlayerUIControllor::Reveal(Part button) {
  ButtonOf(button).SetActive(true);
}

void GamePlayerUIControllor::PuaseButtonOnClick() {
  // The HUD is also current during the camera's flight and just before the revive. Each ends by opening a
  // dialog of its own, and resuming would start the race under that.
  if (GameData::Instance()->IsPause()) return;
  PlayClickSound();
  Dialogs().ShowModule(UISceneModuleType::GamePause);
}

void GamePlayerUIControllor::GiftBtnOnClick() {
  PlayClickSound();
}

// Clears the other side, so that at most one direction is held. The car sees the change at the
// next OnFrame.
void GamePlayerUIControllor::LeftDown() {
  isLeft = true;
  isRight = false;
  const CarMove& car = PlayerCar();
  // Left is towards the larger offset: with a maximum of 4, the car leans only below 3.5. The
  // steering flag is set either way.
  if (car.xOffset < car.maxXOffset - kEdgeMargin) car.animManager->LeftMove();
}

// Clears only its own flag, so letting go of left after pressing right does not end the right
// turn.
void GamePlayerUIControllor::LeftUp() {
  isLeft = false;
  PlayerCar().animManager->LeftMoveBack();
}

void GamePlayerUIControllor::RightDown() {
  isRight = true;
  isLeft = false;
  const CarMove& car = PlayerCar();
  if (car.xOffset > car.minXOffset + kEdgeMargin) car.animManager->RightMove();
}

void GamePlayerUIControllor::RightUp() {
  isRight = false;
  PlayerCar().animManager->RightMoveBack();
}

// --- Read-outs

void GamePlayerUIControllor::OnFrame() {
  CarMove& car = PlayerCar();
  car.isTurnLeft = isLeft;
  car.isTurnRight = isRight;
  speedText->SetText(static_cast<int>(car.speed * kShownSpeedFactor));

  // Runs from 0 to 8 and refreshes the rank on wrapping to 0, so the first refresh comes on the
  // ninth frame.
  checkRankCount = (checkRankCount + 1) % kFramesPerRankCheck;
  if (checkRankCount == 0) RefreshRank();
  if (pathLenGO->IsActive()) RefreshProgress();
  if (isShowTime) RefreshTimer();
}

void GamePlayerUIControllor::RefreshRank() {
  const int rank = CarManager::Instance()->GetPlayerRank();
  rankText->SetText(rank);
  rankDescText->SetText(OrdinalSuffix(rank));
  // The race state gets its rank here, so it is as fresh as the last check and no fresher.
  GameData::Instance()->SetRank(rank);
}

void GamePlayerUIControllor::RefreshProgress() {
  const float progress = PlayerCarControl::Instance()->GetPathPercent();
  // Half way along, the bar shows 0.2 + 0.8 * 0.5 = 0.6 of its width.
  pathProgressFront->clip.width = Lerp(kLeastBarShare, 1.0F, progress);
  PlaceMarker(*imageCarProgerss, progress);

  const CarManager& race = *CarManager::Instance();
  if (race.gameLevelModel == GameLevelModel::WuJing) return;
  // The scene holds a fixed set of points. Those beyond the number of cars are hidden, and cars
  // beyond the number of points get none.
  for (std::size_t i = 0; i < carPointList.size(); ++i) {
    const bool hasCar = i < race.carMoveList.size();
    carPointList[i]->SetActive(hasCar);
    if (hasCar) PlaceMarker(*carPointList[i], race.carMoveList[i]->moveLen / race.totalPathLen);
  }
}

void GamePlayerUIControllor::CoinCountChange(int coinNum) {
  // The old tween must go first, or two would write iCoinCount at once. The new one sets out from
  // the figure on show: if 50 comes while the count stands at 30, it runs from 30 to 50.
  Tween::Kill(kCoinTween);
  Tween::To(*this, iCoinCount, coinNum, kCoinCountSeconds).Id(kCoinTween).OnUpdate([this] {
    textCoinCount->SetText(iCoinCount);
  });
}

void GamePlayerUIControllor::ShowOpponentTips(int carId, float xPercent, float distance) {
  opponentTipsGO->SetActive(true);
  opponentIcon->SetSprite(ModelData::Instance().GetPlayerIcon(carId));
  opponentDisText->SetText(fmt::format("{} m", static_cast<int>(distance)));
  // An xPercent of 0.5 centres the tip, and 0.75 puts it at 60.
  SetLocalX(*opponentTipsGO, Lerp(-kOpponentTipReach, kOpponentTipReach, xPercent));
}

// --- The clock

void GamePlayerUIControllor::SetTimerShown(bool shown) {
  isShowTime = shown;
  textTime->GetNode().SetActive(shown);
}

void GamePlayerUIControllor::RefreshTimer() {
  const float remaining = CarManager::Instance()->TimeLeft();
  textTime->SetText(SecondsToTimeStr(remaining));
  // Two frames early, so that the countdown still gets to show its first number.
  if (remaining < kTimeDownFrom + 2 * Time::Delta()) StartTimeDown();
}

void GamePlayerUIControllor::StartTimeDown() {
  // Clearing isShowTime also stops OnFrame from calling RefreshTimer, which would otherwise
  // restart the countdown on every frame.
  SetTimerShown(false);
  timeDownText->GetNode().SetActive(true);
  RestartRoutine(kTimeDown, TimeDown());
}

void GamePlayerUIControllor::StopTimeDown() {
  SetTimerShown(true);
  timeDownText->GetNode().SetActive(false);
  StopRoutine(kTimeDown);
}

Routine GamePlayerUIControllor::TimeDown() {
  // Fractions are cut off, so 10.02 seconds count as 10 but 9.99 already as 9. That is why
  // RefreshTimer hands over slightly above ten.
  const auto secondsLeft = [] { return static_cast<int>(CarManager::Instance()->TimeLeft()); };
  int shown = secondsLeft();
  // The first number appears without the sound that goes with each later one.
  PopTimeDown(shown);
  while (true) {
    while (secondsLeft() == shown) co_await NextFrame();
    shown = secondsLeft();
    // Time gained during the countdown can lift the figure above ten again, and the ordinary timer
    // then takes over.
    if (shown > kTimeDownFrom || shown < 0) co_return StopTimeDown();
    PopTimeDown(shown);
    AudioManger::Instance().PlaySound(AudioManger::SoundName::Fuelout);
  }
}

void GamePlayerUIControllor::PopTimeDown(int seconds) {
  timeDownText->SetText(seconds);
  Node& number = timeDownText->GetNode();
  // Ends a pop still under way, so that two do not scale the same node. A full pop lasts 0.1 + 0.4
  // = 0.5 seconds and is normally over before the next second.
  Tween::Kill(number);
  Tween::Sequence(number)
      .Append(Tween::ScaleTo(number, kPopScale, kPopUpSeconds))
      .Append(Tween::ScaleTo(number, 1, kPopDownSeconds));
}

}  // namespace brakkovar
