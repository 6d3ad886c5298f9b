// Shows the prize that the lucky wheel has stopped on.
#pragma once

#include <functional>

#include "activities/rewards/PrizePopup.h"

namespace brakkovar {

class TurnplateAwardControllor : public PrizePopup<TurnplateAwardControllor> {
 public:
  // `callBack` runs when the player closes the pop-up.
  void InitData(int slot, std::function<void()> callBack);

 private:
  void OnTaken() override;

  std::function<void()> TurnplateAwardEvent;
};

}  // namespace brakkovar
