// Spins and steers one wheel from the motion of the car above it.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class CarMove;

class PlayerWheelsRotation : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnStep() override;

  float rotateYPercent = 1;  // the share of the car's lean that steers this wheel
  float rotateDeltaY = 10;
  float rotateDeltaX = 100;  // degrees of spin per unit of distance

  Ref<CarMove> runCar;
  float rotateX = 0;
};

}  // namespace brakkovar
