/*
 * Makes a computer-driven car change its offset, either to dodge a car ahead or at random
 * intervals. Both the regular look ahead in OnStep and the Wander routine end in ChangeOffsetRand,
 * which picks a free side and leaves the movement to CarMove. Init has to run first, as it finds
 * carMove and starts the run.
 */
#include "race/cars/OpponenetCarControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "race/cars/CarMove.h"
#include "race/effects/CarParticleControl.h"
#include "race/props/PropControl.h"

namespace brakkovar {

namespace {

constexpr int kStepsPerLook = 4;
constexpr Vec3 kRayCheckUpOffset{0, 0.8F, 0};
constexpr float kLookAhead = 10;
constexpr float kLookAside = 5;
constexpr float kRaySpread = 0.7F;

constexpr int kShortestDodge = 2;
constexpr int kLongestDodge = 4;

constexpr float kFirstWanderDelay = 6;
constexpr float kShortestWanderGap = 3;
constexpr float kLongestWanderGap = 6;

}  // namespace

BRAK_COMPONENT(OpponenetCarControl);

void OpponenetCarControl::Describe(Fields& fields) {
  BRAK_FIELDS(fields, isDebug);
}

void OpponenetCarControl::Init() {
  carMove = GetComponent<CarMove>();
  GetComponent<PropControl>()->Init();
  GetComponent<CarParticleControl>()->Init();
  RestartRoutine("Wander", Wander());
  carMove->StartRun();
}

void OpponenetCarControl::OnStep() {
  // The rays are cast on one step in four.
  if (++checkForwarCount < kStepsPerLook) return;
  checkForwarCount = 0;
  // A change in progress, a bump included, is left to finish first.
  if (carMove && !carMove->isChangeXOffset && IsCarAhead()) ChangeOffsetRand();
}

bool OpponenetCarControl::IsCarAhead() const {
  const Node& car = GetNode();
  const auto seesCar = [&](float side) {
    const Vec3 origin = car.Position() + kRayCheckUpOffset + car.Right() * side;
    return Physics::Raycast(origin, car.Forward(), kLookAhead, MaskOf(kCarLayer)).has_value();
  };
  // Two parallel rays, 0.7 to each side, also catch a car that is only partly in the way.
  return seesCar(-kRaySpread) || seesCar(kRaySpread);
}

void OpponenetCarControl::ChangeOffsetRand() {
  const Node& car = GetNode();
  const Vec3 origin = car.Position() + kRayCheckUpOffset;
  // Unlike the look ahead, the side rays have no layer mask, so other colliders than cars block a
  // side too.
  const bool rightBlocked = Physics::Raycast(origin, car.Right(), kLookAside).has_value();
  const bool leftBlocked = Physics::Raycast(origin, -car.Right(), kLookAside).has_value();
  // The upper bound is exclusive, hence the + 1: the dodge is 2, 3 or 4.
  const auto dodge = static_cast<float>(Random::Range(kShortestDodge, kLongestDodge + 1));
  if (isDebug) {
    Log::Info("checkOffsetRand {} {}", leftBlocked ? "True" : "False", rightBlocked ? "True" : "False");
  }
  if (leftBlocked && rightBlocked) return;

  // A single blocked side decides the direction; with both free it is an even chance.
  const bool goLeft = rightBlocked || (!leftBlocked && Random::Value() > 0.5F);
  carMove->ChangeOffsetTo(carMove->xOffset + (goLeft ? dodge : -dodge), false);
}

Routine OpponenetCarControl::Wander() {
  co_await Seconds(kFirstWanderDelay);
  while (true) {
    co_await Seconds(Random::Range(kShortestWanderGap, kLongestWanderGap));
    if (!carMove->isChangeXOffset) ChangeOffsetRand();
  }
}

}  // namespace brakkovar
