/*
 * Flies a bomb from start to end and sets off its blast on arrival. Launch records the ends and
 * the time, OnStep derives the position from the time elapsed, and Explode sorts the cars in
 * reach.
 */
#include "race/props/FlyBmobBehaviour.h"

#include "engine/core/Time.h"
#include "race/cars/CarMove.h"
#include "race/effects/SceneParticleController.h"
#include "race/props/PropControl.h"

namespace brakkovar {

namespace {

constexpr double kFlyTime = 1;
constexpr float kEffectRadius = 20;
constexpr float kBlastHeight = 0.3F;

}  // namespace

BRAK_COMPONENT(FlyBmobBehaviour);

void FlyBmobBehaviour::Launch(Vec3 start, Vec3 end) {
  startPos = start;
  endPos = end;
  startTime = Time::Now();
  isFlying = true;
  GetNode().SetPosition(start);
  GetNode().LookAt(end);
}

void FlyBmobBehaviour::OnStep() {
  if (!isFlying) return;
  // Half a second after launch the share is 0.5, which puts the bomb midway whatever the distance.
  const auto share = static_cast<float>((Time::Now() - startTime) / kFlyTime);
  GetNode().SetPosition(Lerp(startPos, endPos, share));
  if (share >= 1) Explode();
}

void FlyBmobBehaviour::Explode() {
  // Cleared first, so no later step can move the bomb or explode it again.
  isFlying = false;
  PlayEffectAbove(kBombEffect, kBlastHeight);
  AudioManger::Instance().PlaySound(AudioManger::SoundName::MissileExplode);
  for (const Ref<CarMove>& car : CarsWithin(kEffectRadius)) {
    if (!car->isRunning) continue;
    // A car without a PropControl is traffic and is thrown; a racer is hit unless it owns the
    // bomb.
    if (!car->propCon) {
      Throw(*car);
    } else if (!IsOwner(*car->propCon)) {
      car->propCon->FlyBombHit();
    }
  }
  Recycle();
}

}  // namespace brakkovar
