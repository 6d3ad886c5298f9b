/*
 * Turns the wheel each step by the car's speed and lean, and holds still while the race is paused
 * or no car is found above.
 */
#include "race/cars/PlayerWheelsRotation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "race/cars/CarMove.h"
#include "race/control/RaceTime.h"

namespace brakkovar {

BRAK_COMPONENT(PlayerWheelsRotation);

void PlayerWheelsRotation::Describe(Fields& fields) {
  BRAK_FIELDS(fields, rotateYPercent, rotateDeltaY, rotateDeltaX);
}

void PlayerWheelsRotation::OnStart() {
  runCar = GetNode().GetComponentInParents<CarMove>();
}

void PlayerWheelsRotation::OnStep() {
  if (!runCar || IsRacePaused()) return;
  // Dropping full turns looks the same and keeps the angle small, so it loses no precision over a
  // long race.
  rotateX = std::fmod(rotateX + runCar->speed * rotateDeltaX * Time::kStep, 360.0F);
  const float rotateY = runCar->yMaxRotate * rotateYPercent * std::min(1.0F, Time::kStep * rotateDeltaY);
  GetNode().SetLocalRotation(FromEuler({rotateX, rotateY, 0}));
}

}  // namespace brakkovar
