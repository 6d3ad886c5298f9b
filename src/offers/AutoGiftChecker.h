// Decides when an offer opens by itself. The main screen, the level map and the hero detail report each visit
// by raising their counter, and at most one offer opens for it. The counters last as long as the process.
#pragma once

#include "data/enums/PayType.h"
#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(AutomaticGiftName, DoubleCoin, OneKeyToFullLevel, HuiKuiBigGift, ZeltJiaZhu, ZeltZhaohuan,
          NewPlayerGift);

class AutoGiftChecker {
 public:
  // In such a pay version no visit is counted and every rule answers false.
  static bool IsNoAutoGiftVer();

  // --- Visits. A screen sets its counter to one more, which may be ignored while no offer is in reach.

  static int iEnterMainInterfaceTimes();
  static void SetEnterMainInterfaceTimes(int times);
  static int iEnterLevelSelectTimes();
  static void SetEnterLevelSelectTimes(int times);
  static int iEnterModelUpgradeTimes();
  static void SetEnterModelUpgradeTimes(int times);

  // --- Rules, which change nothing

  // Whether the offer opens on that visit of its screen.
  static bool AutoGiftCheck(AutomaticGiftName giftName, int curTimes);
  // Visits 1, a + 1, 2a + 1 and so on. With 0 only the first, and with 1 all but the first.
  static bool AutoGiftCheck(int a, int curTimes);
  // Whether the next visit would open it.
  static bool ForeseeAutoGiftCheck(AutomaticGiftName giftName);
  // Whether today is one of the reward-back gift's sign-in days, whichever offer asks.
  static bool DateLimitedCheck(PayType payType);

  // The main screen is to open on a hero that is still locked.
  static bool bIsRandomModel();
  // The discount gift is on sale.
  static bool CTypeGiftBagEnabled();
  // The highest hero level at which a lost race leads to the one-key upgrade.
  static int MaxModelLevelOpenOneKeyToFull();
  static bool CheckGetedAllZeltorState();
};

}  // namespace brakkovar
