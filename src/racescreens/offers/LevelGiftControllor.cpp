#include "racescreens/offers/LevelGiftControllor.h"

#include "data/save/PlayerData.h"
#include "engine/tween/Tween.h"
#include "race/control/GameController.h"
#include "ui/input/PublicSceneObject.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr const char* kCountDown = "CountDown";
constexpr int kFirstCount = 3;
constexpr float kSecondsPerCount = 1.5F;
constexpr float kCountStartScale = 1.2F;
constexpr float kCountRestScale = 0.6F;
constexpr float kCountShrinkSeconds = 0.8F;

void SetBackKey(bool on) {
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(on);
}

}  // namespace

BRAK_COMPONENT(LevelGiftControllor);

void LevelGiftControllor::Describe(Fields& fields) {
  OfferBox::Describe(fields);
  BRAK_FIELDS(fields, tranCountDown, tranCount);
}

void LevelGiftControllor::Show(PayType payItemType, GiftBuyEventHandler e, bool showCountDown) {
  Open(payItemType, std::move(e));
  AudioManger::Instance().PlaySound(AudioManger::SoundName::ZeltorKuizeng);
  Frame().goCloseButton->SetActive(!showCountDown && !IsFree());
  tranCountDown->SetActive(showCountDown);
  if (showCountDown) CountDown();
}

void LevelGiftControllor::Hide() {
  GameController::Instance()->ResumeGame();
  OfferBox::Hide();
}

void LevelGiftControllor::CountDown() {
  SetBackKey(false);
  RestartRoutine(kCountDown, CountDownIE());
}

Routine LevelGiftControllor::CountDownIE() {
  for (int count = kFirstCount; count >= 1; --count) {
    tranCount->GetComponent<GlyphonTextMesh>()->SetText(count);
    tranCount->SetLocalScale(kCountStartScale);
    Tween::Kill(kCountDown);
    Tween::ScaleTo(*tranCount, kCountRestScale, kCountShrinkSeconds).Ease(Ease::OutBack).Id(kCountDown);
    AudioManger::Instance().PlaySound(AudioManger::SoundName::CountDown);
    co_await Seconds(kSecondsPerCount);
  }
  CountDownIECall();
}

void LevelGiftControllor::CountDownIECall() {
  tranCountDown->SetActive(false);
  if (IsFree()) return;
  SetBackKey(true);
  Frame().goCloseButton->SetActive(true);
}

void LevelGiftControllor::EndCountDown() {
  SetBackKey(true);
  StopRoutine(kCountDown);
  CountDownIECall();
}

void LevelGiftControllor::BuyOnClick() {
  EndCountDown();
  PlayClickSound();
  PlayerData& save = PlayerData::Instance();
  save.SetYizeGiftGetedState(save.GetSelectedLevel(), true);
  Grant();
  if (!IsFree()) save.SaveData();
}

void LevelGiftControllor::CloseOnClick() {
  EndCountDown();
  OfferBox::CloseOnClick();
}

void LevelGiftControllor::CancelOnClick() {
  EndCountDown();
  OfferBox::CancelOnClick();
}

}  // namespace brakkovar
