/*
 * Fills the popup with a reward's icon, name and count. Announce sets the data before it opens the
 * box.
 */
#include "activities/rewards/AwardItemBoxControllor.h"

#include "data/tables/Reward.h"

namespace brakkovar {

BRAK_COMPONENT(AwardItemBoxControllor);

void AwardItemBoxControllor::Announce(const Reward& reward) {
  Instance()->InitData(reward.id, reward.count);
  Dialogs().ShowModule(UISceneModuleType::AwardItemBox);
}

void AwardItemBoxControllor::InitData(int AwardID, int AwardCount, AwardHander callBack) {
  // Cleared even without a new callback, so an earlier caller's handler does not run for this
  // reward.
  AwardEvent.Clear();
  if (callBack) AwardEvent.Subscribe(*this, std::move(callBack));
  const Reward reward{AwardID, AwardCount};
  SetPrize(reward.Icon(), reward.Name(), reward.count);
}

}  // namespace brakkovar
