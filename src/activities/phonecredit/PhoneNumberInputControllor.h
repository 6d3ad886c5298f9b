// Asks for the phone number at which the winner of a real prize can be reached.
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class TextInput;

class PhoneNumberInputControllor : public Dialog<PhoneNumberInputControllor> {
 public:
  using CommitPhoneNumHander = Event<>::Handler;

  // Raised once a valid number is in the save. Its handlers are dropped whenever the dialog hides.
  static Event<>& CommitPhoneNumCallBack();
  // Opens the dialog with that handler.
  static void Ask(const Object& owner, CommitPhoneNumHander committed);

  void Hide() override;

  void CommitPhoneNumBtOnClick();
  void CloseBtnOnClick() { CloseOnClick(); }
  void ConfirmPhoneNumber();
  // Shows the hint for a text that is not eleven digits.
  bool CheckPhoneNumberEnabled(std::string_view text);

  void Describe(Fields& fields) override;

 private:
  void ShowNumDisableText();

  Ref<TextInput> PhoneNumInput;
  Ref<Node> goNumDisableText;
};

}  // namespace brakkovar
