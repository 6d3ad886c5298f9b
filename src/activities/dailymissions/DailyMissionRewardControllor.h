// Shows a daily mission's reward, which the caller has granted.
#pragma once

#include "activities/rewards/PrizePopup.h"

namespace brakkovar {

class DailyMissionRewardControllor : public PrizePopup<DailyMissionRewardControllor> {
 public:
  void InitData(std::string_view iconName, int rewardCount);
};

}  // namespace brakkovar
