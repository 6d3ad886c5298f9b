/*
 * Lets the race run on first, then leaves the hiding to OfferBox.
 */
#include "racescreens/offers/ProtectShieldControllor.h"

#include "race/control/GameController.h"

namespace brakkovar {

BRAK_COMPONENT(ProtectShieldControllor);

void ProtectShieldControllor::Hide() {
  GameController::Instance()->ResumeGame();
  OfferBox::Hide();
}

}  // namespace brakkovar
