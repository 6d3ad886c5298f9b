/*
 * Stands in for the dialogs when nobody is connected, by handing control straight back to
 * GameController; onGranted is not called.
 */
#include "race/control/RaceRoles.h"

#include "race/control/GameController.h"

namespace brakkovar {

void RaceScreens::OpenCountdown() {
  GameController::Instance()->StartGo();
}

void RaceScreens::OpenLevelGift(PayType /*offer*/, std::function<void()> /*onGranted*/) {
  GameController::Instance()->ResumeGame();
}

}  // namespace brakkovar
