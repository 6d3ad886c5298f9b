/*
 * Decides what happens when cars touch and plays out the reactions. In a contact the car behind
 * either knocks a traffic car away or bumps, while the one ahead or alongside gives way. Flip,
 * spin and stun clear isRunning, which halts the driving in OnStep, and a routine sets it again
 * when the time is up. A knocked car is instead handed to physics, and WatchFlight takes it back
 * and switches its node off.
 */
#include <cmath>

#include "data/services/AudioManger.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "race/camera/CarCameraFollow.h"
#include "race/cars/CarMove.h"
#include "race/control/GameData.h"
#include "race/effects/CarParticleControl.h"
#include "race/effects/SceneParticleController.h"
#include "race/items/NormalCarItem.h"
#include "race/props/PropControl.h"

namespace brakkovar {

namespace {

using Sound = AudioManger::SoundName;

// A car that is no further ahead than this is alongside.
constexpr float kAlongside = 1;
constexpr float kFullSpeedMargin = 0.1F;
constexpr float kPloughingSpeedShare = 0.8F;
constexpr float kBumpSpeedGain = 20;
constexpr float kBumpSpeedShare = 0.6F;
constexpr float kPush = 2;
constexpr float kInvinciblePush = 3.3F;
constexpr float kNoseReach = 3;
constexpr float kHalfWidth = 1.8F;

constexpr float kKnockedMass = 100;
constexpr float kBlastStrength = 30;
constexpr float kBlastRadius = 2;
constexpr float kBlastLift = 3;
constexpr float kKnockSpeed = 70;
constexpr float kLongestFlight = 2;
constexpr float kHighestFlight = 40;

constexpr float kFlipSeconds = 0.4F;
constexpr float kFlipDegreesPerFrame = 15;
constexpr float kPlayerFlipHeight = 5;
constexpr float kFlipHeight = 8;
constexpr float kSpinSeconds = 0.2F;
constexpr float kSpinDegreesPerFrame = 30;
constexpr float kLightningEffectSeconds = 2;
constexpr float kVertigoEffectSeconds = 1.5F;

}  // namespace

bool CarMove::IsInvincible() const {
  return propCon && (propCon->isShapeShift || propCon->isMushroom || propCon->isSpeedUp || propCon->isShield);
}

bool CarMove::IsAirborne() const {
  // The body is non-kinematic only between ExplodeCar and the Ground call that ends the flight.
  return isCarExplode || !GetComponent<RigidBody>()->IsKinematic();
}

// Both cars hear of a contact, and each deals with its own side of it.
void CarMove::OnTriggerEnter(Collider& other) {
  const Ref<CarMove> otherCar = Of(other);
  if (!otherCar || !isRunning) return;
  // With cars at 100 and 103, the first sees a lead of 3 and hits from behind, and the second sees
  // -3 and gives way. At 100 and 100.5 both give way.
  if (otherCar->moveLen - moveLen > kAlongside) {
    HitFromBehind(*otherCar);
  } else {
    GiveWayTo(*otherCar);
  }
}

void CarMove::HitFromBehind(CarMove& otherCar) {
  const bool isAtFullSpeed = std::abs(speed - maxSpeed) < kFullSpeedMargin;
  if (otherCar.carType == CarType::NormalCar && (IsInvincible() || isAtFullSpeed)) {
    // An invincible car keeps its speed; another drops from 50 to 40, say.
    if (!IsInvincible()) speed *= kPloughingSpeedShare;
    otherCar.KnockAway(isPlayer);
    if (isPlayer) {
      AudioManger::Instance().PlaySound(Sound::CarCrashFly);
      GameData::Instance()->SetCrashCarCount(GameData::Instance()->CrashCarCount() + 1);
    }
  } else {
    Bump(otherCar);
  }
  PlayCrashEffect(GetNode().Forward() * kNoseReach);
}

void CarMove::Bump(CarMove& otherCar) {
  // Raised before it is read below, so the own speed follows from the new value: a car hit at 20
  // goes to 40, and the one behind gets 24.
  otherCar.speed += kBumpSpeedGain;
  if (!IsInvincible()) speed = otherCar.speed * kBumpSpeedShare;
  // With equal offsets the push goes left. The lock keeps steering from cancelling it.
  ChangeOffsetTo(xOffset + (xOffset >= otherCar.xOffset ? kPush : -kPush), true);
  if (isPlayer) GameData::Instance()->SetCrashCount(GameData::Instance()->CrashCount() + 1);
  if (isPlayer || otherCar.isPlayer) AudioManger::Instance().PlaySound(Sound::CarCrash);
}

void CarMove::GiveWayTo(const CarMove& otherCar) {
  const float away = glm::sign(xOffset - otherCar.xOffset);
  // At equal offsets there is no side to move to.
  if (away == 0) return;
  ChangeOffsetTo(xOffset + away * (otherCar.IsInvincible() ? kInvinciblePush : kPush), true);
  // A positive sign means this car is on the left, so the contact is on its right side.
  PlayCrashEffect(GetNode().Right() * away * kHalfWidth);
}

void CarMove::PlayCrashEffect(Vec3 offset) {
  Node& car = GetNode();
  SceneParticleController::Instance()->PlayParticle(kCrashEffect, car.Position() + offset + car.Up(), car);
}

void CarMove::KnockAway(bool byPlayer) {
  ExplodeCar();
  // The item is used unchecked, so a car knocked away by the player must carry a NormalCarItem.
  // HitFromBehind calls this just for traffic cars.
  if (byPlayer) GetComponent<NormalCarItem>()->AddCoinByID();
}

void CarMove::ExplodeCar() {
  // Otherwise Advance would go on overwriting the position that physics now sets.
  isRunning = false;
  RigidBody& body = *GetComponent<RigidBody>();
  body.SetUseGravity(true);
  body.SetMass(kKnockedMass);
  body.SetIsKinematic(false);

  const Vec3 forward = GetNode().Forward();
  body.AddExplosionVelocity(kBlastStrength, GetNode().Position() + forward, kBlastRadius, kBlastLift);
  body.AddVelocity(forward * kKnockSpeed);
  RestartRoutine("WatchFlight", WatchFlight());
}

Routine CarMove::WatchFlight() {
  const float startHeight = GetNode().Position().y;
  for (float elapsed = 0; elapsed < kLongestFlight; elapsed += Time::Delta()) {
    const float climb = GetNode().Position().y - startHeight;
    // The flight ends early once the car sinks below its starting height or climbs more than 40
    // above it.
    if (climb < 0 || climb > kHighestFlight) break;
    co_await NextFrame();
  }
  // Physics is switched off again before the node is, so the car does not come back still flying.
  Ground();
  GetNode().SetActive(false);
}

void CarMove::CarExplode() {
  if (!GetNode().IsActiveInScene()) return;
  speed = 0;
  isCarExplode = true;
  isRunning = false;
  RestartRoutine("Flip", Flip());
  HideDriftMarks();
  if (isPlayer) CarCameraFollow::Instance()->ActiveShake();
}

Routine CarMove::Flip() {
  Node& car = GetNode();
  const Vec3 origPos = car.Position();
  const Vec3 origVec = car.Forward();
  // The car is lifted in one go, and moveLen is untouched, so it drives on from where it was hit.
  car.SetPosition(origPos + kUp * (isPlayer ? kPlayerFlipHeight : kFlipHeight));
  for (float elapsed = 0; elapsed < kFlipSeconds; elapsed += Time::Delta()) {
    // Turns by frame, not by time: at 60 frames a second, 0.4 seconds make about 24 frames, one
    // full turn.
    car.Rotate(car.Right(), kFlipDegreesPerFrame);
    co_await NextFrame();
  }
  car.SetPosition(origPos);
  // Restores the saved heading, whatever angle the last frame left.
  car.SetForward(origVec);
  isCarExplode = false;
  isRunning = true;
}

void CarMove::CarSlip() {
  if (!GetNode().IsActiveInScene()) return;
  speed = 0;
  isSliping = true;
  isRunning = false;
  RestartRoutine("Spin", Spin());
  HideDriftMarks();
}

Routine CarMove::Spin() {
  for (float elapsed = 0; elapsed < kSpinSeconds; elapsed += Time::Delta()) {
    // Only carTrans turns, so the car's own heading survives the spin and just this local rotation
    // needs resetting.
    propCon->carTrans->Rotate(kUp, kSpinDegreesPerFrame);
    co_await NextFrame();
  }
  propCon->carTrans->SetLocalRotation(kNoRotation);
  isSliping = false;
  isRunning = true;
}

void CarMove::CarLighting(float skillTime) {
  if (!GetNode().IsActiveInScene()) return;
  carParticleCon->PlayParticle(CarParticleType::Lighting, true, kLightningEffectSeconds);
  CarVertigo(skillTime);
}

void CarMove::CarVertigo(float skillTime) {
  if (isPlayer) AudioManger::Instance().PlaySound(Sound::Stun);
  speed = 0;
  // Set for each stun, with or without lightning; the chase camera stops while it is up.
  isLighting = true;
  isRunning = false;
  carParticleCon->PlayParticle(CarParticleType::Vertigo, true, kVertigoEffectSeconds);
  RestartRoutine("Stun", Stun(skillTime));
  // A kart that stands still neither screeches nor sprays sparks.
  if (isPlayer) HideDrift();
}

Routine CarMove::Stun(float vertigoTime) {
  co_await Seconds(vertigoTime);
  isLighting = false;
  isRunning = true;
}

}  // namespace brakkovar
