/*
 * Runs a dialog in which taps charge a gift against a countdown. Init reads the offer from the
 * save and builds its text once; Show starts the countdown, the hand marker and the looping
 * motions. OnClick counts the taps: the tenth reveals the text and the button label, the eleventh
 * hands over the offer. Grant, Close and the end of the countdown all leave through Hide, which
 * resets the tap count and the beat for the next Show.
 */
#include "offers/dialogs/CommonGift.h"

#include <cmath>
#include <numbers>

#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/services/AudioManger.h"
#include "data/tables/PayData.h"
#include "engine/core/Time.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Mask.h"
#include "offers/BriefingOffers.h"
#include "offers/PayJsonData.h"
#include "ui/text/GlyphonTextMesh.h"
#include "ui/widgets/ProgressBars.h"

namespace brakkovar {
namespace {

using SoundName = AudioManger::SoundName;

constexpr float kSeconds = 10;
constexpr int kTapsToShowPrice = 10;
constexpr int kTapsToGrant = 11;

constexpr float kMeterWidth = 250;
constexpr float kMeterRise = 168;
constexpr float kTapsToFillMeter = 77;

struct Layout {
  Vec3 left;
  Vec3 button;
};
constexpr Layout kButtonBelow{{0, -10, 0}, {120, -121.5F, 0}};
constexpr Layout kButtonAbove{{0, -130, 0}, {120, -10, 0}};

constexpr Vec3 kHandStart{173, -270, 0};
constexpr float kButtonSwell = 1.1F;
constexpr float kButtonSwellSeconds = 0.1F;

constexpr float kGiftSwell = 1.12F;
constexpr float kFirstBeatSeconds = 0.6F;
constexpr float kShortBeatSeconds = 0.1F;
constexpr float kBeatQuickening = 0.03F;

constexpr const char* kShakeId = "shakeExActivity";
constexpr float kShakePause = 1;
constexpr int kJolts = 4;
constexpr float kJoltSeconds = 0.1F;
constexpr Vec3 kJoltStrength{15, 0, 0};

}  // namespace

BRAK_COMPONENT(CommonGift);

void CommonGift::Describe(Fields& fields) {
  UIBoxBase::Describe(fields);
  BRAK_FIELDS(fields, leftTran, btnTRan, giftTran, handTran, handClick, btnText, chargingInfo, timeText,
              progress, giftMask, clickGiftParticle, powerMaskSizeY, handAnimTime, handAnimEndPos);
  BRAK_ACTIONS(fields, OnClick, Close);
}

void CommonGift::Init() {
  Dialog::Init();
  Reset();
  // Taken before Show starts the first shake, since Shake puts the gift back here whenever it
  // starts.
  giftRestPos = giftTran->LocalPosition();
  commonGiftType = PlayerData::Instance().GetCommonGiftType();
  chargingInfo->SetText(fmt::format("{}usd{}并开启大量游戏礼包", PayData::Instance().GetCost(commonGiftType),
                                    PayJsonData::Instance().GetGiftTitle(commonGiftType)));
  PlaceForCarrier();
}

void CommonGift::PlaceForCarrier() {
  const bool isMorgeth = PlatformSetting::Instance()->platformType == PlatformItemType::Morgeth;
  const Layout& layout = isMorgeth ? kButtonAbove : kButtonBelow;
  leftTran->SetLocalPosition(layout.left);
  btnTRan->SetLocalPosition(layout.button);
}

void CommonGift::Reset() {
  timeText->SetText("00:10");
  giftAnimTime = kFirstBeatSeconds;
  clickCount = 0;
  ShowCharge();
  ShowPrice(false);
}

void CommonGift::Show() {
  Dialog::Show();
  RestartRoutine("Countdown", Countdown());
  HandClickAnim();
  StartMotions();
}

// The heartbeat restarts itself and the other two tweens loop forever, so none would end by
// itself. The shake is left to Shake, which kills it on the next Show.
void CommonGift::Hide() {
  Reset();
  heartbeat.Kill();
  Tween::Kill(*btnTRan);
  Tween::Kill(*handTran);
  GetNode().SetActive(false);
  Dialogs().HideModule(Type());
}

void CommonGift::Close() {
  Hide();
  PlayCloseSound();
  BriefingOffers::Finish();
}

Routine CommonGift::Countdown() {
  for (float left = kSeconds; left > 0;) {
    // Rounds to the nearest whole second, so 9.6 left reads 10 and 9.4 reads 09.
    timeText->SetText(fmt::format("{:02}", std::lrint(left)));
    progress->SetProgress(left / kSeconds);
    left -= Time::Delta();
    co_await NextFrame();
  }
  Hide();
  BriefingOffers::Finish();
}

void CommonGift::OnClick() {
  ++clickCount;
  clickGiftParticle->Play();
  ShowCharge();
  if (clickCount == kTapsToShowPrice) ShowPrice(true);
  if (clickCount == kTapsToGrant) Grant();
}

// The mask's height follows a quarter of a sine wave over 77 taps. With the default base of 10, no
// taps give 10. Eleven taps give 11/77 of 90 degrees, about 12.9, whose sine of 0.22 adds some 37,
// for a height of about 47.
void CommonGift::ShowCharge() {
  const float angle = static_cast<float>(clickCount) / kTapsToFillMeter * std::numbers::pi_v<float> / 2;
  giftMask->size = Vec2(kMeterWidth, powerMaskSizeY + std::sin(angle) * kMeterRise);
}

void CommonGift::ShowPrice(bool shown) {
  chargingInfo->GetNode().SetActive(shown);
  btnText->GetNode().SetActive(shown);
}

void CommonGift::Grant() {
  PlayerData::Instance().SetCommonGiftIsBuy(true);
  // Hide clears the tap count but keeps commonGiftType, which GrantOffer still needs.
  Hide();
  GrantOffer();
  AudioManger::Instance().PlaySound(SoundName::CashMachine);
  Dialogs().ShowModule(UISceneModuleType::CommonGiftAward);
  PlayerData::Instance().SaveData();
}

void CommonGift::GrantOffer() const {
  PlayerData& save = PlayerData::Instance();
  switch (commonGiftType) {
    case PayType::CharactersGift:
      save.SetZeltBrotherState(true);
      break;
    case PayType::MultiCoin:
      save.SetForeverDoubleCoin(1);
      break;
    case PayType::NewPlayerGift:
      save.SetHuiKuiMiniGiftState(true);
      break;
    // The three types above are a mark in the save; any other is paid out item by item from the
    // gift table.
    default:
      for (const Reward& item : PayJsonData::Instance().GetGiftItems(commonGiftType)) item.Grant();
  }
}

void CommonGift::HandClickAnim() {
  RestartRoutine("TapMarker", FlashTapMarker());
}

Routine CommonGift::FlashTapMarker() {
  while (true) {
    handClick->SetActive(false);
    // With the default of 0.1 the marker is hidden for 0.2 seconds, the time of the hand's way out
    // and back, then shown for one frame, so it flashes about once a round trip.
    co_await Seconds(2 * handAnimTime);
    handClick->SetActive(true);
    co_await NextFrame();
  }
}

void CommonGift::StartMotions() {
  // A killed tween leaves its node wherever it was, so position and scale are set back before the
  // loops start.
  handTran->SetLocalPosition(kHandStart);
  Tween::LocalMoveTo(*handTran, handAnimEndPos, handAnimTime)
      .Ease(Ease::InOutSine)
      .Loops(Tween::kForever, Loop::Yoyo);

  giftTran->SetLocalScale(1);
  Beat(false);

  btnTRan->SetLocalScale(1);
  Tween::ScaleTo(*btnTRan, kButtonSwell, kButtonSwellSeconds)
      .Ease(Ease::Linear)
      .Loops(Tween::kForever, Loop::Yoyo);
  Shake();
}

// The gift rests for a first step, then swells with a heard beat and settles on the step after it, each
// step a little shorter than the last.
void CommonGift::Beat(bool swells) {
  heartbeat = Tween::ScaleTo(*giftTran, swells ? kGiftSwell : 1, giftAnimTime)
                  .Ease(Ease::Linear)
                  .OnComplete([this, swells] {
                    // From 0.6 the step shrinks by 0.03 as long as it is above 0.1: after 16 steps
                    // it is 0.12, after 17 about 0.09, and there it stays.
                    if (giftAnimTime > kShortBeatSeconds) giftAnimTime -= kBeatQuickening;
                    // Heard as the resting step ends, which is when the swell begins.
                    if (!swells) AudioManger::Instance().PlaySound(SoundName::CommonGift);
                    Beat(!swells);
                  });
}

void CommonGift::Shake() {
  Tween::Kill(kShakeId);
  // The last shake may have been cut off in the middle of a jolt.
  giftTran->SetLocalPosition(giftRestPos);
  // One round is a second of rest and four sideways jolts of 0.1, so 1.4 seconds.
  const Tween shake = Tween::Sequence(*this).Id(kShakeId).Wait(kShakePause);
  for (int i = 0; i < kJolts; ++i) shake.Append(Tween::ShakePosition(*giftTran, kJoltSeconds, kJoltStrength));
  shake.Loops(Tween::kForever);
}

}  // namespace brakkovar
