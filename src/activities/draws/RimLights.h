// The lights that chase one another around the lucky wheel, faster while it turns faster.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class RimLights : public Component {
 public:
  enum class Pace { Idle, SpeedingUp, SlowingDown };

  void AddLights();

  Pace pace = Pace::Idle;

 private:
  void OnEnable() override { StartRoutine(Chase()); }
  Routine Chase();
  void MoveOn() const;
  float NextWait(float wait) const;
};

}  // namespace brakkovar
