/*
 * Passes the icon and count to the shared prize pop-up, then writes the count as x50 for 50.
 */
#include "activities/dailymissions/DailyMissionRewardControllor.h"

namespace brakkovar {

BRAK_COMPONENT(DailyMissionRewardControllor);

void DailyMissionRewardControllor::InitData(std::string_view iconName, int rewardCount) {
  SetPrize(iconName, "Reward", rewardCount);
  textCount->SetText(fmt::format("x{}", rewardCount));
}

}  // namespace brakkovar
