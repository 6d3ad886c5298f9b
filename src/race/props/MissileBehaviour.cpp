/*
 * Steers a missile along the road and explodes it on its target, or on traffic if it has none.
 * OnStep shifts the lane offset toward the target and leaves the forward movement to FlyAlongRoad
 * until the target is near. The touch handlers decide what sets it off, and Explode deals the
 * blast and ends the flight.
 */
#include "race/props/MissileBehaviour.h"

#include "engine/core/Time.h"
#include "race/cars/CarMove.h"
#include "race/control/RaceTime.h"
#include "race/effects/SceneParticleController.h"
#include "race/props/PropControl.h"

namespace brakkovar {

namespace {

constexpr float kMaxSpeed = 200;
constexpr float kRange = 300;
constexpr float kHomingDistance = 20;
constexpr float kHomingRate = 40;
constexpr float kTrackingRate = 10;
constexpr float kLaneKeepingRate = 8;
constexpr float kEffectRadius = 5;
constexpr float kBlastHeight = 0.3F;

}  // namespace

BRAK_COMPONENT(MissileBehaviour);

void MissileBehaviour::Launch(float pathLen, float offset, Ref<CarMove> target, float idleOffset) {
  targetCarMove = target;
  // Kept even when there is a target, because the missile falls back to this lane if the target is
  // lost.
  mOffset = idleOffset;
  StartFlight(pathLen, offset);
}

void MissileBehaviour::OnStep() {
  if (!isFlying || IsRacePaused()) return;
  // An eliminated car cannot be touched, so the missile would hang over it for ever.
  if (targetCarMove && !targetCarMove->GetNode().IsActiveInScene()) targetCarMove = nullptr;

  // Dropping the target also changes what sets the missile off, since both touch handlers test it.
  if (targetCarMove) {
    const Vec3 position = GetNode().Position();
    const Vec3 goal = targetCarMove->GetNode().Position();
    const float distance = glm::distance(position, goal);
    // Within 20 units the step ends here: the missile leaves the road line and closes straight on
    // the car.
    if (distance > 0 && distance < kHomingDistance) {
      return GetNode().SetPosition(Lerp(position, goal, kHomingRate * Time::kStep));
    }
    // The offset closes a share of the gap each step, so the missile slides across the road
    // instead of jumping into the target's lane.
    xOffset = Lerp(xOffset, targetCarMove->xOffset, kTrackingRate * Time::kStep);
  } else {
    xOffset = Lerp(xOffset, mOffset, kLaneKeepingRate * Time::kStep);
  }
  FlyAlongRoad(kMaxSpeed, kRange);
}

void MissileBehaviour::OnTouchRacer(PropControl& racer) {
  // Other racers do not set it off, though the blast can still hit them.
  if (targetCarMove && racer.carMove == targetCarMove) Explode();
}

void MissileBehaviour::OnTouchTraffic(CarMove& /*traffic*/) {
  // A missile with a target passes through traffic on its way.
  if (!targetCarMove) Explode();
}

void MissileBehaviour::Explode() {
  PlayEffectAbove(kMissileEffect, kBlastHeight);
  // The blast reaches 5 units around the missile: traffic is thrown, racers are hit, and the owner
  // is spared.
  for (const Ref<CarMove>& car : CarsWithin(kEffectRadius)) {
    if (!car->propCon) {
      Throw(*car);
    } else if (!IsOwner(*car->propCon)) {
      car->propCon->MissileHit();
      selfPropControl->ShowHitTip(PropType::Missile);
    }
  }
  selfPropControl->PlayerHears(AudioManger::SoundName::MissileExplode);
  EndFlight();
}

}  // namespace brakkovar
