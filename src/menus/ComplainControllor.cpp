/*
 * Both buttons make the click sound; Back also hides the dialog, while the complaint button does
 * nothing further.
 */
#include "menus/ComplainControllor.h"

namespace brakkovar {

BRAK_COMPONENT(ComplainControllor);

void ComplainControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_ACTIONS(fields, ComplainOnClick);
}

void ComplainControllor::Back() {
  PlayClickSound();
  Hide();
}

}  // namespace brakkovar
