/*
 * Moves the race camera in two phases, chosen by flags in OnStep. ShowStartAnim puts the camera on
 * a circle around the car, and after a short delay Orbit carries it through half a turn, opens the
 * countdown and hands over to Chase. The setters tween or set the same fields that Chase reads, so
 * a change of view blends into the running follow. OnStart must have fetched carMove before
 * ShowStartAnim is called.
 */
#include "race/camera/CarCameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerCarControl.h"
#include "race/control/RaceRoles.h"

namespace brakkovar {

namespace {

constexpr float kOrbitDelay = 0.2F;
constexpr float kOrbitDegrees = 180;
constexpr float kOrbitDegreesPerSecond = 50;
constexpr float kOrbitStartHeight = 10;
constexpr float kOrbitStartPitch = 20;
constexpr float kOrbitRadiansPerDegree = 3.14F / 180;

constexpr float kTurnFollowRate = 5;
constexpr float kBoostedFollowSpeed = 10;
constexpr float kLoosenSeconds = 0.2F;
constexpr float kNormalFollowSpeed = 20;
constexpr float kTightenSeconds = 1;

struct Framing {
  float angle;
  float distance;
  float height;
};
// The distance is negative because ChasePosition multiplies the driving direction by it, which
// puts the camera behind the car.
constexpr Framing kNormalFraming{10, -12.1F, 6.55F};
constexpr Framing kWideFraming{15, -15.1F, 10.55F};
constexpr float kReframeSeconds = 0.3F;

// The place on the circle that is in front of a car with this yaw, to the nearest ten degrees below.
float OrbitStartAngle(float yaw) {
  // Yaws within ten degrees of the z axis take the first form: yaw 0 gives 90, the +z side. Yaw 92
  // takes the second and gives 2, cut to 0, the +x side.
  const bool isAlongZ = std::abs(std::fmod(yaw, 180.0F) - 90) > 80;
  return std::trunc((isAlongZ ? yaw + 90 : yaw - 90) / 10) * 10;
}

}  // namespace

BRAK_COMPONENT(CarCameraFollow);

void CarCameraFollow::Describe(Fields& fields) {
  BRAK_FIELDS(fields, angle, distance, height, followSpeed, bigFieldOfView, SpeedUpEffectGO,
              LightingEffectGO);
}

void CarCameraFollow::OnStart() {
  carMove = PlayerCarControl::Instance()->carMove;
  // Kept so that SetChangeBig can go back to the view the camera started with.
  normalFieldOfView = GetComponent<Camera>()->fieldOfView;
}

void CarCameraFollow::OnStep() {
  if (isStartAnim) {
    Orbit();
  } else if (isStartRun) {
    Chase();
  }
}

void CarCameraFollow::ShowStartAnim() {
  const Node& car = carMove->GetNode();
  r = std::abs(distance);
  center = car.Position() + kUp * height;
  startAngle = OrbitStartAngle(ToEuler(car.Rotation()).y);
  turnAngle = 0;
  // Placed at once, so the camera already stands at the start of the circle while IEStartAnim
  // waits.
  PlaceOnOrbit();
  RestartRoutine("IEStartAnim", IEStartAnim());
}

Routine CarCameraFollow::IEStartAnim() {
  co_await Seconds(kOrbitDelay);
  isStartAnim = true;
}

void CarCameraFollow::Orbit() {
  // Capped so that the last step lands on exactly 180 and the blend in PlaceOnOrbit ends at 1,
  // with the height and pitch that Chase uses. At 50 degrees a second this takes 3.6 seconds.
  turnAngle = std::min(turnAngle + kOrbitDegreesPerSecond * Time::kStep, kOrbitDegrees);
  PlaceOnOrbit();
  if (turnAngle < kOrbitDegrees) return;
  isStartAnim = false;
  isStartRun = true;
  RaceScreens::Get().OpenCountdown();
}

void CarCameraFollow::PlaceOnOrbit() {
  const float percent = turnAngle / kOrbitDegrees;
  const float curAngle = startAngle + turnAngle;
  GetNode().SetPosition(
      {GetPositionX(curAngle), Lerp(kOrbitStartHeight, center.y, percent), GetPositionZ(curAngle)});
  // This yaw faces the centre: at 270 degrees on the circle, the -z side, it is 0, which looks
  // along +z.
  GetNode().SetRotation(FromEuler({Lerp(kOrbitStartPitch, angle, percent), 270 - curAngle, 0}));
}

float CarCameraFollow::GetPositionX(float degrees) const {
  return center.x + r * std::cos(degrees * kOrbitRadiansPerDegree);
}

float CarCameraFollow::GetPositionZ(float degrees) const {
  return center.z + r * std::sin(degrees * kOrbitRadiansPerDegree);
}

void CarCameraFollow::Chase() {
  // The camera holds still while the car spins, is stunned or flips.
  if (!carMove || carMove->isSliping || carMove->isLighting || carMove->isCarExplode) return;
  // The direction of the road's centre line, not of the car's nose, so a drift does not swing the
  // camera.
  const Vec3 direction = Normalized(carMove->curCenterMoveDir);
  // There is no direction until the car's StartRun has set one; until then the camera snaps behind
  // the car.
  if (direction == kZero) return SetupStartPos();

  Node& camera = GetNode();
  // Covers a share of the gap each step: at speed 20 and a delta of 1/60, about a third.
  Vec3 position = Lerp(camera.Position(), ChasePosition(direction), followSpeed * Time::SmoothDelta());
  if (shakeFlag) position += camera.Right() * Random::Range(-shakeValue, shakeValue);
  camera.SetPosition(position);
  camera.SetRotation(
      Lerp(camera.Rotation(), ChaseRotation(direction), kTurnFollowRate * Time::SmoothDelta()));
}

void CarCameraFollow::SetupStartPos() {
  const Vec3 forward = carMove->GetNode().Forward();
  GetNode().SetPosition(ChasePosition(forward));
  GetNode().SetRotation(ChaseRotation(forward));
}

Vec3 CarCameraFollow::ChasePosition(Vec3 direction) const {
  return carMove->GetNode().Position() + Vec3(direction.x * distance, height, direction.z * distance);
}

Quat CarCameraFollow::ChaseRotation(Vec3 direction) const {
  // Taking x before z gives yaw 0 along +z and 90 along +x.
  return FromEuler({angle, glm::degrees(std::atan2(direction.x, direction.z)), 0});
}

void CarCameraFollow::SetSpeedUp(bool isSpeedUp) {
  Tween::To(*this, followSpeed, isSpeedUp ? kBoostedFollowSpeed : kNormalFollowSpeed,
            isSpeedUp ? kLoosenSeconds : kTightenSeconds);
}

void CarCameraFollow::SetChangeBig(bool isChangeBig) {
  const Framing& framing = isChangeBig ? kWideFraming : kNormalFraming;
  Tween::To(*this, angle, framing.angle, kReframeSeconds);
  Tween::To(*this, distance, framing.distance, kReframeSeconds);
  Tween::To(*this, height, framing.height, kReframeSeconds);
  Tween::To(*this, GetComponent<Camera>()->fieldOfView, isChangeBig ? bigFieldOfView : normalFieldOfView,
            kReframeSeconds);
}

void CarCameraFollow::ActiveShake(float time, float value) {
  // Chase reads this while shakeFlag is up, so a call during a shake changes its strength at once.
  shakeValue = value;
  RestartRoutine("ShakeCamera", ShakeCamera(time));
}

Routine CarCameraFollow::ShakeCamera(float shakeTime) {
  shakeFlag = true;
  co_await Seconds(shakeTime);
  shakeFlag = false;
}

}  // namespace brakkovar
