// What an achievement counts. The achievement table holds the values, not the names.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(AchievementType, CollectCoin_Total = 1, CollectJewel_Total, UsePropCount_Total, Role_Count_Total,
          AnyRole_Level, Level_Star_Count_Total, Level_Count, WinCountTotal, WeedoutWinCount, RankWinCount,
          LimitTimeWinCount, DealMeatWinCount);

}  // namespace brakkovar
