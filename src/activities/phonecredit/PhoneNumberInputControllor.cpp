/*
 * Takes a phone number, stores it and tells whoever asked. Ask subscribes the handler and opens
 * the dialog; the commit button leads through ConfirmPhoneNumber, which checks the text, saves it,
 * raises the event and hides. Closing without a valid number raises nothing.
 */
#include "activities/phonecredit/PhoneNumberInputControllor.h"

#include "data/save/PlayerData.h"
#include "engine/core/Forever.h"
#include "engine/sprites/TextInput.h"

namespace brakkovar {
namespace {

constexpr std::size_t kDigits = 11;
constexpr float kHintSeconds = 0.8F;

struct CommitEvent : Event<> {};

}  // namespace

BRAK_COMPONENT(PhoneNumberInputControllor);

void PhoneNumberInputControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, PhoneNumInput, goNumDisableText);
  BRAK_ACTIONS(fields, CommitPhoneNumBtOnClick, CloseBtnOnClick);
}

Event<>& PhoneNumberInputControllor::CommitPhoneNumCallBack() {
  return Forever<CommitEvent>();
}

void PhoneNumberInputControllor::Ask(const Object& owner, CommitPhoneNumHander committed) {
  // Subscribed on a static event, so this works before the dialog has been opened.
  CommitPhoneNumCallBack().Subscribe(owner, std::move(committed));
  Dialogs().ShowModule(UISceneModuleType::PhoneNumberInput);
}

void PhoneNumberInputControllor::Hide() {
  Dialog::Hide();
  CommitPhoneNumCallBack().Clear();
}

void PhoneNumberInputControllor::CommitPhoneNumBtOnClick() {
  PlayClickSound();
  ConfirmPhoneNumber();
}

void PhoneNumberInputControllor::ConfirmPhoneNumber() {
  if (!CheckPhoneNumberEnabled(PhoneNumInput->Text())) return;
  PlayerData::Instance().SetPhoneNumber(PhoneNumInput->Text());
  // The number is saved first so that handlers can read it, and Hide comes last because it clears
  // the handlers.
  CommitPhoneNumCallBack().Raise();
  Hide();
}

bool PhoneNumberInputControllor::CheckPhoneNumberEnabled(std::string_view text) {
  // Both tests are needed: "1234567890" is one digit short, and "1234567890a" has the length but
  // not the digits.
  const bool isValid =
      text.size() == kDigits && text.find_first_not_of("0123456789") == std::string_view::npos;
  if (!isValid) ShowNumDisableText();
  return isValid;
}

void PhoneNumberInputControllor::ShowNumDisableText() {
  Log::Info("ShowNumDisableText");
  goNumDisableText->SetActive(true);
  CallAfter(kHintSeconds, [this] { goNumDisableText->SetActive(false); });
}

}  // namespace brakkovar
