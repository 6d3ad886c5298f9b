// A peel that lies on the road until a racing car touches it.
#pragma once

#include "race/props/BehaviourBase.h"

namespace brakkovar {

class BananaBehaviour : public BehaviourBase {
 public:
  bool isPlayerCanHit = false;  // the car that dropped it can slip on it too

 private:
  void OnEnable() override { StartRoutine(IECheck()); }
  void OnTouchRacer(PropControl& racer) override;
  Routine IECheck();
};

}  // namespace brakkovar
