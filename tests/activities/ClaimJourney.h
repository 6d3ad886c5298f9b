// A journey that starts with no items, and can come back to the menus.
#pragma once

#include "activities/PrizeJourney.h"
#include "data/services/GlobalConst.h"
#include "engine/platform/Calendar.h"
#include "ui/flow/LoadingPage.h"

namespace brakkovar {

class ClaimJourney : public PrizeJourney {
 protected:
  // The tutorial's end is left unmarked, which keeps the automatic offers away.
  ClaimJourney() {
    Save().SetNewPlayerToFalse();
    for (const ItemType type : EnumValues<ItemType>()) Save().SetItemNum(type, 0);
  }

  void Start(const std::string& firstDialog = "MainInterface") {
    game.Run("until " + firstDialog + "; wait 1");
  }

  // As after a race.
  void ReloadMenus() {
    LoadingPage::Instance()->LoadScene();
    game.Wait(0.5);
    Start();
  }
};

}  // namespace brakkovar
