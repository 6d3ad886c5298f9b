/*
 * Handles the two ways of using a prop from the HUD. The held prop has its icon, lock and reminder
 * here, while the three stock buttons leave count, payment and cooldown to UIItemData. A paid
 * press goes through UseStock to Fire, which applies the prop to the player's car and starts the
 * cooldown. New stock counts come back through the events of PlayerData, not from the press
 * itself.
 */
#include "data/save/PlayerData.h"
#include "engine/sprites/Sprite.h"
#include "race/cars/PlayerCarControl.h"
#include "race/control/CarManager.h"
#include "race/control/GameController.h"
#include "race/control/GameData.h"
#include "race/control/RaceTime.h"
#include "race/items/CreatePropManager.h"
#include "race/props/PropControl.h"
#include "racescreens/hud/GamePlayerUIControllor.h"
#include "racescreens/hud/UIItemData.h"
#include "ui/guide/UIGuideControllor.h"

namespace brakkovar {
namespace {

// A beginner who sits on a prop is reminded of it.
constexpr int kLastRemindedLevel = 5;
constexpr float kReminderSeconds = 10;
constexpr int kReminderBubble = 15;
constexpr const char* kReminder = "IEShowUserPropGuide";

PropControl& PlayerProps() {
  return *PlayerCarControl::Instance()->propCon;
}

}  // namespace

void GamePlayerUIControllor::InitPropButtons() {
  SetPropIcon("");
  SetPropLock(false);
  // Init gives each button its item type, on which its count and price depend, so it comes before
  // the subscriptions that set new counts.
  SpeedUpItemData->Init(ItemType::SpeedUp);
  FlyBombItemData->Init(ItemType::FlyBomb);
  ShieldItemData->Init(ItemType::ProtectShield);

  PlayerData& save = PlayerData::Instance();
  save.SpeedUpChangeEvent.Subscribe(*this, [this](int count) { SpeedUpCountChange(count); });
  save.FlyBombChangeEvent.Subscribe(*this, [this](int count) { FlyBombCountChange(count); });
  save.ShieldChangeEvent.Subscribe(*this, [this](int count) { ShieldCountChange(count); });
}

// --- The held prop

void GamePlayerUIControllor::SetPropIcon(const std::string& iconName) {
  const bool isHeld = !iconName.empty();
  propIconSprite->GetNode().SetActive(isHeld);
  propEffectGO->SetActive(isHeld);
  // Using up the prop within the ten seconds thus cancels the reminder. The sprite is only hidden
  // and keeps its last name, which PropIconName goes on returning.
  if (!isHeld) return StopRoutine(kReminder);

  propIconSprite->SetSprite(iconName);
  const bool isBeginner = PlayerData::Instance().GetCurrentChallengeLevel() <= kLastRemindedLevel;
  // A new icon does not restart a wait that is running: with props set at seconds 0 and 6, the
  // reminder still falls due at 10.
  if (isBeginner && !IsRoutineRunning(kReminder)) StartRoutine(kReminder, IEShowUserPropGuide());
}

std::string GamePlayerUIControllor::PropIconName() const {
  return propIconSprite->SpriteName();
}

void GamePlayerUIControllor::SetPropLock(bool lockFlag) {
  isPropLock = lockFlag;
  lockGO->SetActive(lockFlag);
}

void GamePlayerUIControllor::UsePropOnClick() {
  if (isPropLock) return;
  PlayClickSound();
  PlayerProps().UseCurProp();
  SetPropIcon("");
}

Routine GamePlayerUIControllor::IEShowUserPropGuide() {
  co_await RaceSeconds(kReminderSeconds);
  // Checked only after the wait, since the lock or the end of the race may have come in the
  // meantime.
  if (isPropLock || CarManager::Instance()->isFinish || GameData::Instance()->IsWin) co_return;
  // A race that is lost at the line runs on under the finish hint, and the step would outstay the HUD.
  if (Dialogs().CurBoxType() != Type()) co_return;

  GameController::Instance()->PauseGame();
  UIGuideControllor::Instance()->Show(UIGuideType::GamePlayerUIUseCurPropGuide);
  UIGuideControllor::Instance()->ShowBubbleTipByID(kReminderBubble);
}

// --- The stock

void GamePlayerUIControllor::SpeedUpCountChange(int count) {
  SpeedUpItemData->SetNumberText(count);
}

void GamePlayerUIControllor::FlyBombCountChange(int count) {
  FlyBombItemData->SetNumberText(count);
}

void GamePlayerUIControllor::ShieldCountChange(int count) {
  ShieldItemData->SetNumberText(count);
}

void GamePlayerUIControllor::UseSpeedUpProp() {
  // The extra props are inserted only when the use went through, not on a press that was refused
  // or could not be paid.
  if (UseStock(*SpeedUpItemData, PlayerProps().isSpeedUp)) CreatePropManager::Instance()->InsertGruop();
}

void GamePlayerUIControllor::UseFlyBmobProp() {
  UseStock(*FlyBombItemData, false);
}

void GamePlayerUIControllor::UseShieldProp() {
  UseStock(*ShieldItemData, PlayerProps().isShield);
}

// Skips both the cooldown check and the payment, yet still starts the button's cooldown.
void GamePlayerUIControllor::UseFreeFlyBmobProp() {
  Fire(*FlyBombItemData);
}

bool GamePlayerUIControllor::UseStock(UIItemData& button, bool isRefused) {
  if (button.IsCooling()) return false;
  PlayClickSound();
  // The refusal is tested before the payment, so pressing while the same effect is running costs
  // nothing.
  if (isRefused || !button.TakePayment()) return false;
  Fire(button);
  return true;
}

void GamePlayerUIControllor::Fire(UIItemData& button) {
  PlayerProps().UsePropByType(button.Prop());
  button.ShowClippedEffect();
}

void GamePlayerUIControllor::StartStockCooldowns() {
  for (const auto& button : {SpeedUpItemData, FlyBombItemData, ShieldItemData}) button->ShowClippedEffect();
}

void GamePlayerUIControllor::EndShieldCooldown() {
  ShieldItemData->HideClippedEffect();
}

}  // namespace brakkovar
