/*
 * Flies a shell down its lane and bursts it on the first car it touches. Launch starts the flight
 * and the spin, OnStep moves it while isFlying is set, and a touch ends in Burst, which plays the
 * effect and recycles the shell. Racers take a hit through their PropControl, while traffic is
 * simply thrown.
 */
#include "race/props/TurtleShellBehaviour.h"

#include "engine/tween/Tween.h"
#include "race/cars/CarMove.h"
#include "race/effects/SceneParticleController.h"
#include "race/props/PropControl.h"

namespace brakkovar {

namespace {

constexpr float kRange = 400;
constexpr float kHalfTurnSeconds = 0.5F;
constexpr float kBurstHeight = 3;

}  // namespace

BRAK_COMPONENT(TurtleShellBehaviour);

void TurtleShellBehaviour::Describe(Fields& fields) {
  BRAK_FIELDS(fields, shellType, shellTrans);
}

void TurtleShellBehaviour::Launch(float pathLen, float offset, float topSpeed) {
  maxSpeed = topSpeed;
  StartFlight(pathLen, offset);
  // The spin never ends by itself, so one left from an earlier flight is stopped before the
  // rotation is reset.
  Tween::Kill(*shellTrans);
  shellTrans->SetLocalRotation(kNoRotation);
  Tween::LocalRotateBy(*shellTrans, {0, 180, 0}, kHalfTurnSeconds).Loops(Tween::kForever);
}

void TurtleShellBehaviour::OnStep() {
  if (isFlying) FlyAlongRoad(maxSpeed, kRange);
}

void TurtleShellBehaviour::OnTouchRacer(PropControl& racer) {
  // The shell starts just ahead of its own car and must not burst on it.
  if (IsOwner(racer)) return;
  racer.TurtleShellHit();
  Burst();
  const PropType prop = shellType == ShellType::Green ? PropType::GreenTurtleShell : PropType::RedTurtleShell;
  racer.ShowBeHitTip(prop);
  selfPropControl->ShowHitTip(prop);
}

void TurtleShellBehaviour::OnTouchTraffic(CarMove& traffic) {
  Throw(traffic);
  Burst();
}

void TurtleShellBehaviour::Burst() {
  PlayEffectAbove(kCrashEffect, kBurstHeight);
  EndFlight();
}

}  // namespace brakkovar
