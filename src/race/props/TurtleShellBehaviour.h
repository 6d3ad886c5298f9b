// A spinning shell that keeps its lane and flips the first car it meets. A pause does not hold it.
#pragma once

#include "race/props/RoadProjectile.h"

namespace brakkovar {

class TurtleShellBehaviour : public RoadProjectile {
 public:
  BRAK_NESTED_ENUM(ShellType, Green, Red);

  void Launch(float pathLen, float offset, float topSpeed);
  void Describe(Fields& fields) override;

 private:
  void OnStep() override;
  void OnTouchRacer(PropControl& racer) override;
  void OnTouchTraffic(CarMove& traffic) override;
  void Burst();

  ShellType shellType = ShellType::Green;
  Ref<Node> shellTrans;
  float maxSpeed = 0;
};

}  // namespace brakkovar
