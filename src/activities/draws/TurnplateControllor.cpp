/*
 * Runs the lucky wheel's dialog from the press on the button to the closed prize pop-up. A
 * DailyCooldown says whether a spin may start; StartTurnplate then spends the try, asks for the
 * prize, takes the score, locks the buttons and starts Roll. Roll and the request meet in
 * bCompleteGetProbability, after which the wheel is given its stopping place. DealWithAwardData
 * books the prize and opens the pop-up, whose callback unlocks the buttons.
 */
#include "activities/draws/TurnplateControllor.h"

#include <algorithm>
#include <ranges>

#include "activities/draws/RimLights.h"
#include "activities/draws/TurnplateAwardControllor.h"
#include "activities/draws/TurnplateJsonData.h"
#include "activities/draws/WheelDisc.h"
#include "activities/draws/WheelSpin.h"
#include "activities/phonecredit/PhoneNumberInputControllor.h"
#include "activities/rewards/ClaimEffects.h"
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/tables/TurnplateData.h"
#include "engine/core/Time.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "menus/MainInterfaceControllor.h"
#include "offers/GiftPackageControllor.h"
#include "ui/input/PublicSceneObject.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr int turnPrice = 20000;  // in Score

constexpr Vec3 kHintStart{10, 10, 0};
constexpr Vec3 kHintEnd{10, 90, 0};
constexpr float kHintRiseSeconds = 0.3F;
constexpr float kHintSeconds = 1;

void SetBadge(int count) {
  MainInterfaceControllor::Instance()->SetTurnplateCount(count);
}

// Where this is false, the dialog takes the user state as 0 and posts no award or contact.
bool TalksToServer() {
  return PlatformSetting::CurrentPayVersion() != PayVersionItemType::RovoRi;
}

bool HasPhoneCreditSlot() {
  return std::ranges::any_of(std::views::iota(0, WheelDraw::kSlotCount),
                             [](int slot) { return TurnplateData::Instance().IsPhoneCredit(slot); });
}

// The server counts the prizes from 1.
int AwardIdOf(int slot) {
  return slot + 1;
}

}  // namespace

BRAK_COMPONENT(TurnplateControllor);

TurnplateControllor::TurnplateControllor()
    : cooldown(*this, TurnplateJsonData::Instance(), {.ready = "Starting !", .usedUp = "No turn today"}),
      client(PrizeClient::Activity::Turnplate, OnlineActivityData::Instance()) {}

void TurnplateControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, goCloseBtn, goStartTurnplateBt, spinLabel, offMaterial, offOutline, goAddCoinBt,
              goHuaFeiCheckBt, goHistoricCheckBt, tranTurnplateCircle, TurnplateCircleSprite,
              tranFlashPointContainer, TitleText, CurCoinText, spinsLeftText, readyGlow, CoinLessHint,
              DescText, RovoRiDescText, LotteryWinnerDisplay, BottomPart);
  BRAK_ACTIONS(fields, StartTurnplateBtOnClick, CloseBtnOnClick, AddCoinBtOnClick, HuaFeiCheckBtOnClick,
               HistoricCheckBtOnClick);
}

void TurnplateControllor::SetTurnTimes() {
  if (!Instance()) return;
  // A free spin that is ready keeps its badge, whatever the score pays for.
  const int paidFor = PlayerData::Instance().GetItemNum(ItemType::Score) / turnPrice;
  // A score of 45000 pays for 2 spins and shows 2; a score of 5000 shows 1 if the free spin is
  // ready, else 0.
  SetBadge(std::max(paidFor, Instance()->cooldown.IsReady() ? 1 : 0));
}

void TurnplateControllor::Init() {
  tranTurnplateCircle->AddPrizes();
  tranFlashPointContainer->AddLights();
  // Read before the first status can put the off colour on the label.
  onOutline = spinLabel->OutlineColor();
  for (const auto& button : {goHuaFeiCheckBt, goHistoricCheckBt}) {
    button->GetNode().SetActive(HasPhoneCreditSlot());
  }

  cooldown.StatusChanged.Subscribe(*this, [this](const std::string& status) { ShowStatus(status); });
  cooldown.BadgeChanged.Subscribe(*this, SetBadge);
  CheckCooldown();
  Dialog::Init();
}

void TurnplateControllor::Show() {
  Dialog::Show();
  CheckCooldown();
  CoinLessHint->SetActive(false);
  TitleText->SetText("Lucky turntable");
  DressForEdition();
}

void TurnplateControllor::CheckCooldown() {
  cooldown.InitTimeRecover();
  // InitTimeRecover raises nothing when a spin is already ready, and no badge event when the day
  // is used up, so the badge and the count are set here.
  SetBadge(cooldown.IsReady() ? 1 : 0);
  spinsLeftText->SetText(cooldown.TriesLeft());
}

void TurnplateControllor::ShowStatus(const std::string& status) {
  CurCoinText->SetText(status);
  spinsLeftText->SetText(cooldown.TriesLeft());
  readyGlow->SetActive(cooldown.IsReady());
  ShowSpinButtonOn(cooldown.IsReady());
}

void TurnplateControllor::ShowSpinButtonOn(bool isOn) {
  // The button only looks off; it still takes presses, which then bring up the hint.
  goStartTurnplateBt->GetComponent<Sprite>()->SetSharedMaterial(isOn ? nullptr : offMaterial);
  spinLabel->SetOutlineColor(isOn ? onOutline : offOutline);
}

void TurnplateControllor::DressForEdition() {
  const bool isPlain = PlatformSetting::IsPlainEdition();
  TurnplateCircleSprite->SetSprite(isPlain ? "turnplate_cycle_rovori" : "turnplate_cycle");
  RovoRiDescText->SetActive(isPlain);
  for (const auto& extra : {DescText, LotteryWinnerDisplay, BottomPart}) extra->SetActive(!isPlain);
}

// The lock lasts past the end of the roll, until the prize pop-up's callback runs, and covers the
// back key too.
void TurnplateControllor::SetLocked(bool locked) {
  for (const auto& button :
       {goCloseBtn, goStartTurnplateBt, goAddCoinBt, goHuaFeiCheckBt, goHistoricCheckBt}) {
    button->SetHittable(!locked);
  }
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(!locked);
}

void TurnplateControllor::AddCoinBtOnClick() {
  PlayClickSound();
  GiftPackageControllor::Instance()->Show(PayType::CoinGift);
}

// --- A spin

void TurnplateControllor::StartTurnplateBtOnClick() {
  PlayClickSound();
  StartTurnplate();
}

void TurnplateControllor::StartTurnplate() {
  if (bIsRolling) return Log::Info("Rolling....");
  // Restarting ends an earlier hint's routine, so that it can't hide the new hint too soon.
  if (!cooldown.IsReady()) return RestartRoutine("Hint", ShowCannotSpinHint());

  cooldown.Use();
  RequestPrize();

  // A spin is free for a player who cannot pay.
  PlayerData& save = PlayerData::Instance();
  // 50000 drops to 30000, 12000 drops to 0, and a negative score stays as it is.
  save.ReduceItemNum(ItemType::Score, std::clamp(save.GetItemNum(ItemType::Score), 0, turnPrice));

  PlayClickSound();
  SetLocked(true);
  StartRoutine(Roll());
}

Routine TurnplateControllor::ShowCannotSpinHint() {
  CoinLessHint->SetLocalPosition(kHintStart);
  CoinLessHint->SetActive(true);
  // Stops a move left over from an earlier hint, which would pull against the new one.
  Tween::Kill(*CoinLessHint);
  Tween::LocalMoveTo(*CoinLessHint, ShowPosV2() + kHintEnd, kHintRiseSeconds);
  co_await Seconds(kHintSeconds);
  CoinLessHint->SetActive(false);
}

void TurnplateControllor::RequestPrize() {
  // Cleared before the request, as the local branch sets it again at once. Left set from the last
  // spin, it would send the wheel to the old prize.
  bCompleteGetProbability = false;
  if (TalksToServer()) {
    client.RequestUserState([this] { InitProbabilityData(); });
  } else {
    client.iUserState = 0;
    InitProbabilityData();
  }
}

void TurnplateControllor::InitProbabilityData() {
  // The draw is filled before the flag goes up, since Roll reads the award as soon as it sees the
  // flag.
  draw.InitProbabilityData(client);
  bCompleteGetProbability = true;
}

Routine TurnplateControllor::Roll() {
  using enum RimLights::Pace;
  bIsRolling = true;
  WheelSpin spin(tranTurnplateCircle->Angle());
  while (!spin.IsOver()) {
    tranFlashPointContainer->pace = spin.IsSlowingDown() ? SlowingDown : SpeedingUp;
    co_await NextFrame();
    if (bCompleteGetProbability) spin.StopAt(WheelDisc::AngleOf(draw.AwardId()));
    spin.Advance(Time::Delta());
    tranTurnplateCircle->SetAngle(spin.Angle());
  }
  tranFlashPointContainer->pace = Idle;
  bIsRolling = false;
  DealWithAwardData(draw.AwardId());
}

void TurnplateControllor::DealWithAwardData(int slot) {
  // The prize is booked before the pop-up opens, so it doesn't depend on the player closing it.
  TurnplateData::Instance().AddAward(slot);
  TurnplateAwardControllor::Instance()->InitData(slot, [this, slot] { CompleteShowAwardCall(slot); });
  Dialogs().ShowModule(UISceneModuleType::TurnplateAward);
  if (TalksToServer()) client.PostAwardInfo(AwardIdOf(slot));
}

void TurnplateControllor::CompleteShowAwardCall(int slot) {
  PlayCashSound();
  SetLocked(false);
  if (!TalksToServer() || !TurnplateData::Instance().IsPhoneCredit(slot)) return;

  const auto reportContact = [this, slot] { client.PostUserInfo(AwardIdOf(slot)); };
  // With a number already saved the contact is reported at once; otherwise the report is handed to
  // the number input.
  if (PlayerData::Instance().GetPhoneNumber().empty()) {
    PhoneNumberInputControllor::Ask(*this, reportContact);
  } else {
    reportContact();
  }
}

}  // namespace brakkovar
