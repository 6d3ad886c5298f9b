/*
 * Opens a gift offer over the paused race, if asked behind a short countdown during which it can't
 * be closed by button or back key. Show starts the countdown as a named routine, and the button
 * handlers end it through EndCountDown before they do their own work. Whichever way the box
 * closes, Hide lets the race go on.
 */
#include "racescreens/offers/LevelGiftControllor.h"

#include "data/save/PlayerData.h"
#include "race/control/GameController.h"
#include "racescreens/CountFromThree.h"
#include "ui/input/PublicSceneObject.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr const char* kCountDown = "CountDown";
constexpr CountLook kCountLook{.startScale = 1.2F, .restScale = 0.6F, .tweenId = kCountDown};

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
  return CountFromThree(tranCount->GetComponent<GlyphonTextMesh>(), kCountLook,
                        [this] { CountDownIECall(); });
}

void LevelGiftControllor::CountDownIECall() {
  tranCountDown->SetActive(false);
  // A free gift never gets a close button. When its countdown runs out by itself, the back key
  // stays off too, until a button is pressed.
  if (IsFree()) return;
  SetBackKey(true);
  Frame().goCloseButton->SetActive(true);
}

void LevelGiftControllor::EndCountDown() {
  // CountDownIECall returns early for a free gift, so without this call the key would stay off
  // after the box has closed.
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
