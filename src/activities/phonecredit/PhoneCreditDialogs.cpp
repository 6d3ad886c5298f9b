/*
 * Fills two dialogs with phone credit amounts from the save. Both read it in Show rather than once
 * in Init, so a reopened dialog has the current figures. HuaFeiManager shows the open amount with
 * the phone number, and HistoricRecordManager the total.
 */
#include "activities/phonecredit/PhoneCreditDialogs.h"

#include "data/save/PlayerData.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

std::string AsMoney(float amount) {
  return TextCodec::Format(amount) + "usd";
}

}  // namespace

BRAK_COMPONENT(HuaFeiManager);
BRAK_COMPONENT(HistoricRecordManager);

void HuaFeiManager::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, HuaFeiHint, NoHuaFeiHint, PhoneNumberText, HuaFeiAmountText);
  BRAK_ACTIONS(fields, CloseBtnOnClick);
}

void HuaFeiManager::Show() {
  Dialog::Show();
  PlayerData& save = PlayerData::Instance();
  const float amount = save.GetHuaFeiAmount();
  // Exactly one of the two hints is on. The exact comparison works because settling the credit
  // stores a plain 0.
  HuaFeiHint->SetActive(amount != 0);
  NoHuaFeiHint->SetActive(amount == 0);
  PhoneNumberText->SetText(save.GetPhoneNumber());
  HuaFeiAmountText->SetText(AsMoney(amount));
}

void HistoricRecordManager::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, HuaFeiAmountText);
  BRAK_ACTIONS(fields, CloseBtnOnClick);
}

void HistoricRecordManager::Show() {
  Dialog::Show();
  PlayerData& save = PlayerData::Instance();
  Log::Info("GetHuaFeiAmount : {}", save.GetHuaFeiAmount());
  HuaFeiAmountText->SetText(AsMoney(save.GetHistoricHuaFeiAmount()));
}

}  // namespace brakkovar
