// A projectile that runs along the road, speeding up, until it hits something or its range is used up.
#pragma once

#include "race/props/BehaviourBase.h"

namespace brakkovar {

class RoadProjectile : public BehaviourBase {
 protected:
  void StartFlight(float pathLen, float offset);
  void FlyAlongRoad(float maxSpeed, float maxLen);
  void EndFlight();

  bool isFlying = false;
  float xOffset = 0;

 private:
  float startLen = 0;
  float moveLen = 0;
  float speed = 0;
};

}  // namespace brakkovar
