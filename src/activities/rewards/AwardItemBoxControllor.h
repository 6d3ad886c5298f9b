// Shows one reward that the caller has granted.
#pragma once

#include <functional>

#include "activities/rewards/PrizePopup.h"
#include "engine/core/Event.h"

namespace brakkovar {

struct Reward;

class AwardItemBoxControllor : public PrizePopup<AwardItemBoxControllor> {
 public:
  using AwardHander = std::function<void()>;

  // Opens the box for that reward, with no callback.
  static void Announce(const Reward& reward);
  // `callBack` replaces every handler of AwardEvent.
  void InitData(int AwardID, int AwardCount, AwardHander callBack = {});

  Event<> AwardEvent;  // the player has closed the box

 private:
  void OnTaken() override { AwardEvent.Raise(); }
};

}  // namespace brakkovar
