/*
 * Keeps the bar's numbers in line with the save and refills stamina by 1 point every 300 seconds,
 * up to 10. While the bar is enabled, the save's events drive it: coins and jewels run to their
 * new number within a second, and stamina is set at once. The refill has two halves that share the
 * countdown and a saved time stamp: a tick each second, and InitStrengthRecover, which makes up
 * for missed time at the start and on return from the background.
 */
#include "menus/PropertyDisplayControllor.h"

#include <algorithm>

#include "activities/draws/TurnplateControllor.h"
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "engine/platform/Calendar.h"
#include "engine/tween/Tween.h"
#include "menus/CharacterDetailControllor.h"
#include "menus/LevelInfoControllor.h"
#include "menus/MainInterfaceControllor.h"
#include "ui/dialogs/DialogTable.h"
#include "ui/input/PublicSceneObject.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

using enum UISceneModuleType;

constexpr float kCountSeconds = 1;
constexpr int kSecondsPerMinute = 60;
constexpr const char* kRecoverTimer = "StrengthRecoverCountDown";
// A new save holds a small number in place of a stamp.
constexpr std::int64_t kLargestNonStamp = 499;

// In the edition where everything is free, a count up to `low` is raised to `plenty`.
struct TopUp {
  ItemType item;
  int low;
  int plenty;
};
// A count equal to `low` is still raised: 9,999 coins become 9,999,999, while 10,000 stay as they
// are.
constexpr TopUp kTopUps[] = {
    {ItemType::Coin, 9'999, 9'999'999}, {ItemType::Jewel, 9'999, 9'999'999}, {ItemType::Strength, 10, 99}};

int Stamina() {
  return PlayerData::Instance().GetItemNum(ItemType::Strength);
}

// The stamp marks where the current recovery period began, and InitStrengthRecover measures from
// it.
void StampNow() {
  PlayerData::Instance().SetStrengthRecoverLT(Calendar::Now().Ticks());
}

// An empty result stands for a dialog that the bar does not go with. ChangeLayer then leaves the
// layer alone, and OpenInPlaceOf ignores the tap.
std::optional<int> BarLayerFor(UISceneModuleType current) {
  if (current == MainInterface || current == LevelSelect) return kScreenLayer;
  if (current == Activity || current == LevelInfo) return TierLayer(1);
  if (current == CharacterDetail) return TierLayer(2);
  if (current == Shop || current == Strength) return TierLayer(3);
  return std::nullopt;
}

// The shop and the stamina offer take each other's place.
void OpenInPlaceOf(UISceneModuleType wanted, UISceneModuleType other) {
  // An offer that has opened by itself over the shop shares the bar's layer, and must be closed first.
  if (!BarLayerFor(Dialogs().CurBoxType())) return;
  PlayClickSound();
  // If the wanted dialog is already open, the tap is heard but changes nothing.
  if (Dialogs().CurBoxType() == wanted) return;
  if (Dialogs().CurBoxType() == other) Dialogs().DialogOf(other)->Hide();
  Dialogs().ShowModule(wanted);
}

// The race scene has only the hero detail.
void RefreshWhatMoneyBuys() {
  if (const auto mainScreen = MainInterfaceControllor::Instance()) mainScreen->SetUpgradeCount();
  if (const auto detail = CharacterDetailControllor::Instance()) detail->SetUpgradeCount();
  if (const auto briefing = LevelInfoControllor::Instance()) briefing->SetUpgradeCount();
  // The call is static, yet it is made only while that dialog exists.
  if (TurnplateControllor::Instance()) TurnplateControllor::SetTurnTimes();
}

}  // namespace

BRAK_COMPONENT(PropertyDisplayControllor);

void PropertyDisplayControllor::Describe(Fields& fields) {
  UIBoxBase::Describe(fields);
  BRAK_FIELDS(fields, StrengthCountText, StrengthRecoverCountTimeText, CoinCountText, JewelCountText);
  BRAK_ACTIONS(fields, AddStrengthOnClick, AddCoinOnClick, AddJewelOnClick);
}

void PropertyDisplayControllor::Init() {
  GetNode().SetLocalPosition(kZero);
  ChangeLayer(GetNode(), kScreenLayer);
  InitStrengthRecover();
  if (PlatformSetting::CurrentPayVersion() == PayVersionItemType::VovivUruz) {
    PlayerData& save = PlayerData::Instance();
    for (const auto& [item, low, plenty] : kTopUps) {
      if (save.GetItemNum(item) <= low) save.SetItemNum(item, plenty);
    }
  }
  // Comes after the refill and the top-ups, so that the bar starts with the final counts.
  InitData();
  UIBoxBase::Init();
}

void PropertyDisplayControllor::InitData() {
  ChangeStrength(Stamina());
  // A count still on its way would go on writing its old numbers over the ones set below.
  Tween::Kill(*this);
  coinCount = PlayerData::Instance().GetItemNum(ItemType::Coin);
  jewelCount = PlayerData::Instance().GetItemNum(ItemType::Jewel);
  CoinCountText->SetText(coinCount);
  JewelCountText->SetText(jewelCount);
}

void PropertyDisplayControllor::Show() {
  // The bar hears of no change while it is hidden.
  InitData();
  UIBoxBase::Show();
  // Stops a slide that is still under way, so that the new one starts alone from the hidden place.
  // The counting tweens belong to the component and not to the node, and InitData has dealt with
  // those.
  Tween::Kill(GetNode());
  GetNode().SetLocalPosition(GlobalConst::TopHidePos);
  Tween::LocalMoveTo(GetNode(), ShowPosV2(), GlobalConst::PlayTime).Ease(Ease::OutCubic);
}

void PropertyDisplayControllor::Hide() {
  UIBoxBase::Hide();
  GetNode().SetActive(false);
}

void PropertyDisplayControllor::OnEnable() {
  PlayerData& save = PlayerData::Instance();
  save.StrengthChangeEvent.Subscribe(*this, [this](int value) { ChangeStrength(value); });
  save.CoinChangeEvent.Subscribe(*this, [this](int value) { ChangeCoin(value); });
  save.JewelChangeEvent.Subscribe(*this, [this](int value) { ChangeJewel(value); });
}

// Must name the same three events as OnEnable, or the one left out would go on calling a disabled
// bar.
void PropertyDisplayControllor::OnDisable() {
  PlayerData& save = PlayerData::Instance();
  save.StrengthChangeEvent.Unsubscribe(*this);
  save.CoinChangeEvent.Unsubscribe(*this);
  save.JewelChangeEvent.Unsubscribe(*this);
}

void PropertyDisplayControllor::OnAppPause(bool paused) {
  // Ticks may have stood still in the background, so the time away is taken from the stamp
  // instead.
  if (!paused) InitStrengthRecover();
}

void PropertyDisplayControllor::ChangeLayer() {
  ChangeLayer(GetNode(), BarLayerFor(Dialogs().CurBoxType()).value_or(GetNode().Layer()));
}

void PropertyDisplayControllor::ChangeLayer(Node& transform, int layer) {
  transform.SetLayerRecursively(layer);
  const Ref<UIBoxBase> signIn = Dialogs().DialogOf(SignIn);
  // While the sign-in dialog is on screen, the bar's buttons are put on the input's select list
  // again. The routine is started on the input object, not on the bar.
  if (GetNode().IsActive() && signIn && signIn->GetNode().IsActiveInScene()) {
    PublicSceneObject& input = PublicSceneObject::Instance();
    input.StartRoutine(input.AddButtonToSelectList(BoxAllButtonList));
  }
}

void PropertyDisplayControllor::AddStrengthOnClick() {
  OpenInPlaceOf(Strength, Shop);
}

void PropertyDisplayControllor::AddCoinOnClick() {
  OpenInPlaceOf(Shop, Strength);
}

// The tween keeps writing to `shown` and `text` after this method has returned, so both must live
// as long as the bar, as its own members do. An interrupted count goes on from the number on
// screen: one from 100 to 200 that is stopped at 150 by a new value of 300 runs from 150 to 300.
void PropertyDisplayControllor::CountTo(int value, int& shown, GlyphonTextMesh& text,
                                        const std::string& tweenId) {
  // Done at once and not when the count ends, because the save already holds the new amount.
  RefreshWhatMoneyBuys();
  Tween::Kill(tweenId);
  Tween::To(*this, shown, value, kCountSeconds).Id(tweenId).OnUpdate([&] { text.SetText(shown); });
}

// --- Stamina

void PropertyDisplayControllor::ChangeStrength(int value) {
  StrengthCountText->SetText(value);
  StrengthRecoverCountTimeText->GetNode().SetActive(value < strengthRecoverLimit);
  if (value < strengthRecoverLimit) CheckStrength(value);
}

void PropertyDisplayControllor::CheckStrength(int value) {
  // Spending more during a period must not start it over, so a running countdown is left alone.
  if (isTimerRunning) return;
  countDownTime = recoverTime;
  RunTimer(true);
  if (value == strengthRecoverLimit - 1) StampNow();
}

void PropertyDisplayControllor::InitStrengthRecover() {
  PlayerData& save = PlayerData::Instance();
  const std::int64_t now = Calendar::Now().Ticks();
  const std::int64_t stamp = save.GetStrengthRecoverLT();
  // Anything up to 499 is no time at all and counts as 0 seconds, which starts a fresh period
  // below.
  const std::int64_t seconds = stamp > kLargestNonStamp ? (now - stamp) / DateTime::kTicksPerSecond : 0;

  if (seconds <= 0) {
    // That includes a clock that was set back, which must grant nothing.
    countDownTime = recoverTime;
    save.SetStrengthRecoverLT(now);
  } else if (seconds <= recoverTime) {
    // No point is due yet, so the stamp stays: 120 seconds after it, 180 are left. At exactly 300
    // the countdown starts from 0 and the first tick gives the point.
    countDownTime = recoverTime - static_cast<int>(seconds);
  } else {
    // After 1,000 seconds, 3 points are due and 100 seconds are left over. The stamp moves to 100
    // seconds ago and the countdown to 200, so the begun period is not lost.
    const std::int64_t rest = seconds % recoverTime;
    // The stamina event can lead from here into CheckStrength, which sets the countdown and
    // perhaps the stamp anew, so both are written after this call.
    Recover(seconds / recoverTime);
    save.SetStrengthRecoverLT(now - rest * DateTime::kTicksPerSecond);
    countDownTime = recoverTime - static_cast<int>(rest);
  }
  RunTimer(Stamina() < strengthRecoverLimit);
}

void PropertyDisplayControllor::Recover(std::int64_t periods) {
  // Stamina above the limit, such as the 99 of a top-up, must not be cut down to 10 by the clamp
  // below.
  if (Stamina() >= strengthRecoverLimit) return;
  // Summed in 64 bits, as a long absence can mean a great many periods. With 8 points and 3
  // periods the result is 10.
  const auto recovered =
      std::min<std::int64_t>(Stamina() + periods * addStrengthEachTime, strengthRecoverLimit);
  PlayerData::Instance().SetItemNum(ItemType::Strength, static_cast<int>(recovered));
}

void PropertyDisplayControllor::RunTimer(bool running) {
  // Asking for the state it is already in does nothing, so there is never a second timer to make
  // the countdown run twice as fast.
  if (std::exchange(isTimerRunning, running) == running) return;
  if (!running) return CancelCalls(kRecoverTimer);
  const auto tick = [this] { StrengthRecoverCountDown(); };
  CallEvery(0, 1, tick, kRecoverTimer);
}

void PropertyDisplayControllor::StrengthRecoverCountDown() {
  --countDownTime;
  // A countdown that started from 0 is at -1 here, and is shown as 0:00.
  UpdataStrengthRecoverTime(SecondsToTimeStr(std::max(countDownTime, 0)));
  if (countDownTime > 0) return;
  Recover(1);
  countDownTime = recoverTime;
  // The point has been given, so the stamp moves on, or the next catch-up would grant it again.
  StampNow();
}

void PropertyDisplayControllor::UpdataStrengthRecoverTime(std::string text) {
  StrengthRecoverCountTimeText->SetText(std::move(text));
}

// Gives "5:00" for 300 and "1:05" for 65. Minutes are not turned into hours.
std::string PropertyDisplayControllor::SecondsToTimeStr(int sec) {
  return fmt::format("{}:{:02}", sec / kSecondsPerMinute, sec % kSecondsPerMinute);
}

}  // namespace brakkovar
