/*
 * Takes an offer's dialog from creation to purchase: Init lists the contents, Show applies the
 * configuration, and the buttons either buy or leave with a sound of their own.
 */
#include "offers/OfferDialog.h"

#include "data/save/PlayerData.h"
#include "offers/PayJsonData.h"

namespace brakkovar {

void OfferBox::Describe(Fields& fields) {
  UIBoxBase::Describe(fields);
  BRAK_FIELDS(fields, closeSound, cancelSound, backSound);
  BRAK_ACTIONS(fields, BuyOnClick, CloseOnClick, CancelOnClick);
}

void OfferBox::Init() {
  Frame().List(payJsonType);
  UIBoxBase::Init();
}

void OfferBox::Show() {
  UIBoxBase::Show();
  Configure();
}

void OfferBox::Hide() {
  UIBoxBase::Hide();
  Dialogs().HideModule(Type());
}

void OfferBox::BuyOnClick() {
  PlayClickSound();
  Grant();
  // Saving comes after Grant, so that what the purchase gave is in the save, also where a dialog
  // overrides Grant.
  PlayerData::Instance().SaveData();
}

void OfferBox::Leave(SoundName sound) {
  AudioManger::Instance().PlaySound(sound);
  Hide();
}

void OfferBox::Grant() {
  GrantContents();
  Hide();
}

void OfferBox::GrantContents() const {
  for (const Reward& item : PayJsonData::Instance().GetGiftItems(payJsonType)) item.Grant();
}

void OfferBox::Configure() {
  Frame().Configure(payJsonType, [this](bool show) { SetCancelBt(show); });
}

}  // namespace brakkovar
