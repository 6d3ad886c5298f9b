// A missile that follows the road toward a car ahead and homes in on it at the end.
#pragma once

#include "race/props/RoadProjectile.h"

namespace brakkovar {

class MissileBehaviour : public RoadProjectile {
 public:
  // Without a target it holds the lane `idleOffset` and explodes only on traffic.
  void Launch(float pathLen, float offset, Ref<CarMove> target, float idleOffset);

 private:
  void OnStep() override;
  void OnTouchRacer(PropControl& racer) override;
  void OnTouchTraffic(CarMove& traffic) override;
  void Explode();

  Ref<CarMove> targetCarMove;
  float mOffset = 0;
};

}  // namespace brakkovar
