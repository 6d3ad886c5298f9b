/*
 * Drives a car by two numbers, its distance along the road and its sideways offset, which the road
 * turns into a position. Each step Steer may ask for a new offset, Accelerate settles the speed,
 * Advance places and turns the car, and ChangeOffset then shifts the offset for the next step to
 * show. The drift angle grows while a sideways change speeds up and shrinks afterwards. StartRun
 * has to come first, since OnStep does nothing until it has set roadPath.
 */
#include "race/cars/CarMove.h"

#include <algorithm>
#include <cmath>

#include "data/services/AudioManger.h"
#include "data/tables/ModelData.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DebugDraw.h"
#include "race/camera/CarCameraFollow.h"
#include "race/control/CarManager.h"
#include "race/control/RaceTime.h"
#include "race/effects/CarParticleControl.h"
#include "race/props/PropControl.h"
#include "race/road/RoadPathManager.h"

namespace brakkovar {

namespace {

constexpr float kSpeedUpFactor = 2.5F;
constexpr float kBoostFactor = 1.5F;
constexpr float kBrakingFactor = 3;

constexpr float kStartLookAhead = 2;
constexpr float kLookAhead = 25;
constexpr float kHeadingFollowRate = 8;

// Steering, per step.
constexpr float kEdgeMargin = 0.5F;
constexpr float kLeftRightChange = 0.6F;
constexpr float kLeanIn = 5;
constexpr float kLeanBack = 3;
constexpr float kFullLean = 45;

// The drift, in degrees and degrees a second.
constexpr float kMaxChangeAngle = 40;
constexpr float kSparkAngle = 15;
constexpr float kTraceAngle = 30;
constexpr float kTurnSpeedAcc = 3;
constexpr float kTurnSpeedMin = 30;
constexpr float kTurnSpeedMax = 100;

// Sideways motion, in units a second.
constexpr float kChangeOvershoot = 0.04F;
constexpr float kChangeSpeedAcc = 1;
constexpr float kMinChangeSpeed = 5;
constexpr float kSlowCarSpeed = 45;
constexpr float kMaxChangeSpeedDown = 10;
constexpr float kMaxChangeSpeedUp = 25;
constexpr float kExplodeChangeSpeed = 35;

void Point(const std::vector<Ref<Node>>& effects, Vec3 direction) {
  for (const Ref<Node>& effect : effects) effect->SetForward(direction);
}

}  // namespace

BRAK_COMPONENT(CarMove);

Ref<CarMove> CarMove::Of(const Collider& collider) {
  return collider.Tag() == kCarTag ? collider.GetComponent<CarMove>() : nullptr;
}

void CarMove::Describe(Fields& fields) {
  BRAK_FIELDS(fields, isPlayer, isDebug, applyStartPos, startPosLen, xOffset, carType, speed, acceleration,
              maxSpeed, origMaxSpeed, minXOffset, maxXOffset);
}

void CarMove::SetDataById(int id) {
  const auto& heroes = ModelData::Instance();
  carId = id;
  // Both are set, because SetMaxSpeed multiplies origMaxSpeed afresh and would otherwise boost
  // from an old value.
  maxSpeed = origMaxSpeed = isPlayer ? heroes.GetRunSpeed(id) : heroes.GetOppRunSpeed(id);
  acceleration = isPlayer ? heroes.GetAcceleration(id) : heroes.GetOppAcceleration(id);
}

void CarMove::StartRun() {
  propCon = GetComponent<PropControl>();
  carParticleCon = GetComponent<CarParticleControl>();
  roadPath = RoadPathManager::Instance();
  Ground();

  moveLen = startPosLen;
  isRunning = true;
  circleCount = 1;
  PlaceAtStart();
  prePos = GetNode().Position();
  // Gives the camera a direction to follow before the first Advance.
  curCenterMoveDir = roadPath->GetPointByLen(startPosLen + kStartLookAhead, xOffset) - prePos;
}

void CarMove::Ground() {
  RigidBody& body = *GetComponent<RigidBody>();
  // Advance sets the position itself, so physics must not move the car. ExplodeCar undoes this for
  // a knocked car.
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
}

void CarMove::ResetMotion() {
  speed = maxSpeed;
  isFinish = false;
  runningTime = 0;
  changeAngle = 0;
  turnSpeed = kFirstTurnSpeed;
  EndOffsetChange();
}

void CarMove::PlaceAtStart() {
  // Asks for the road directly, because OnFrame can call this before StartRun has filled roadPath.
  RoadPathManager::Instance()->Place(GetNode(), startPosLen, xOffset, kStartLookAhead);
}

float CarMove::SetMaxSpeed() {
  const bool isBoosted = propCon->isShapeShift || propCon->isSpeedAdd || propCon->isMushroom;
  // Boosts do not add up. From 30, isSpeedUp gives 75 whatever else runs, and one or more of the
  // other three give 45.
  maxSpeed = origMaxSpeed * (propCon->isSpeedUp ? kSpeedUpFactor : isBoosted ? kBoostFactor : 1);
  if (isPlayer) CarCameraFollow::Instance()->SetSpeedUpEffect(maxSpeed > origMaxSpeed);
  return maxSpeed;
}

bool CarMove::CanTurnLeft() const {
  // Left is the positive side. With a limit of 18, steering left stops being accepted from 17.5
  // on.
  return xOffset < maxXOffset - kEdgeMargin;
}

bool CarMove::CanTurnRight() const {
  return xOffset > minXOffset + kEdgeMargin;
}

void CarMove::OnFrame() {
  if (std::exchange(applyStartPos, false)) PlaceAtStart();
}

void CarMove::OnStep() {
  if (IsRacePaused() || !roadPath) return;
  // Reaching the end stops the clock but not the car, which drives on while isRunning holds.
  if (moveLen >= CarManager::Instance()->totalPathLen) isFinish = true;
  if (!isFinish) runningTime += Time::kStep;
  if (!isRunning) return;

  Steer();
  Accelerate();
  Advance();
  if (isChangeXOffset) ChangeOffset();

  constexpr float kDebugRayLength = 10;
  if (isDebug) DebugDraw::Line(prePos, prePos + GetNode().Forward() * kDebugRayLength);
}

void CarMove::Steer() {
  // Right wins if both flags are set.
  if (isTurnRight) {
    if (!CanTurnRight()) return;
    // Asked again on each step, so the goal stays 0.6 ahead of the car while steering is held. The
    // request is ignored during a locked bump.
    ChangeOffsetTo(xOffset - kLeftRightChange, false);
    if (yMaxRotate < kFullLean) yMaxRotate += kLeanIn;
  } else if (isTurnLeft) {
    if (!CanTurnLeft()) return;
    ChangeOffsetTo(xOffset + kLeftRightChange, false);
    if (yMaxRotate > -kFullLean) yMaxRotate -= kLeanIn;
  } else {
    yMaxRotate -= glm::sign(yMaxRotate) * kLeanBack;
  }
}

void CarMove::Accelerate() {
  // Over the limit the car loses three times its acceleration per step, under it it gains one.
  // Both stop exactly at maxSpeed: with 0.1, a speed of 30.2 and a limit of 30 give 30, not 29.9.
  speed = speed > maxSpeed ? std::max(speed - kBrakingFactor * acceleration, maxSpeed)
                           : std::min(speed + acceleration, maxSpeed);
}

void CarMove::Advance() {
  const RoadPathManager& road = *roadPath;
  moveLen += speed * Time::kStep;
  const Vec3 position = road.GetPointByLen(moveLen, xOffset);
  GetNode().SetPosition(position);

  // Measured along offset 0, so changing sides does not turn the direction that the camera
  // follows.
  curCenterMoveDir = road.GetPointByLen(moveLen + kLookAhead, 0) - road.GetPointByLen(moveLen, 0);
  // prePos still holds the last step's place and offset here, so a sideways move tilts the
  // heading. It may only be updated after this.
  UpdateHeading(Normalized(road.GetPointByLen(moveLen + kLookAhead, xOffset) - prePos));
  prePos = position;

  // moveLen keeps growing over the laps, so it is compared with the length of all laps so far: on
  // a road of 1000, passing 1000 starts lap 2 and passing 2000 lap 3.
  if (moveLen > road.pathLen * static_cast<float>(circleCount)) ++circleCount;
}

void CarMove::UpdateHeading(Vec3 carMoveDir) {
  Node& car = GetNode();
  const float turn = turnSpeed * Time::kStep;
  const auto drift = [&](float degrees) {
    changeAngle = std::clamp(changeAngle + degrees, -kMaxChangeAngle, kMaxChangeAngle);
    // Built afresh from the road direction each time, so the drift angle does not pile up in the
    // rotation.
    car.SetRotation(AngleAxis(changeAngle, kUp) * LookRotation(carMoveDir));
  };

  if (isChangeXOffset && isChangeSpeedUp) {
    drift(isLefting ? -turn : turn);
    turnSpeed = std::min(turnSpeed + kTurnSpeedAcc, kTurnSpeedMax);
    // While more than one step of turn is left the angle shrinks by that step; a smaller rest is
    // cleared below, as another full step would swing past zero.
    if (isPlayer) ShowDrift();
  } else if (std::abs(changeAngle) > turn) {
    drift(-glm::sign(changeAngle) * turn);
    if (isPlayer) HideDrift();
  } else {
    changeAngle = 0;
    turnSpeed = kTurnSpeedMin;
    car.SetForward(Lerp(car.Forward(), carMoveDir, kHeadingFollowRate * Time::kStep));
  }
}

void CarMove::ChangeOffsetTo(float offset, bool isLock) {
  // A bump in progress shuts out steering and further bumps until EndOffsetChange lifts the lock.
  if (isLockChange) return;
  isChangeXOffset = true;
  targetOffset = std::clamp(offset, minXOffset, maxXOffset);
  // The end point lies slightly past the goal: going from 0 to 2, the goal is 2 and the end 2.04.
  // At the road's edge the clamp makes both equal.
  targetOffsetEnd =
      std::clamp(offset + (xOffset < offset ? kChangeOvershoot : -kChangeOvershoot), minXOffset, maxXOffset);
  isLockChange = isLock;
  isChangeSpeedUp = true;
}

// A change speeds up until its goal is within one step, then slows down until its end point is.
void CarMove::ChangeOffset() {
  const float reach = changeSpeed * Time::kStep;
  if (isChangeSpeedUp) {
    isChangeSpeedUp = std::abs(targetOffset - xOffset) > reach;
  } else if (std::abs(targetOffsetEnd - xOffset) <= reach) {
    // The offset is left where it is, so it ends within one step of the end point rather than
    // exactly on it.
    return EndOffsetChange();
  }

  if (isLockChange) {
    // A bump moves at one fixed speed, with no ramp up or down.
    changeSpeed = kExplodeChangeSpeed;
  } else if (isChangeSpeedUp) {
    changeSpeed = std::min(changeSpeed + kChangeSpeedAcc,
                           speed < kSlowCarSpeed ? kMaxChangeSpeedDown : kMaxChangeSpeedUp);
  } else {
    changeSpeed = std::max(changeSpeed - kChangeSpeedAcc, kMinChangeSpeed);
  }

  // Worked out anew each step, so a car that overshoots the end point turns back to it.
  isLefting = xOffset < targetOffsetEnd;
  xOffset += (isLefting ? changeSpeed : -changeSpeed) * Time::kStep;
}

void CarMove::EndOffsetChange() {
  isLockChange = isChangeXOffset = isLefting = false;
  changeSpeed = 0;
}

void CarMove::ShowDrift() {
  // Sparks need more than 15 degrees of drift; the trace, the sound and the speed effect need more
  // than 30.
  if (std::abs(changeAngle) <= kSparkAngle || !carParticleCon || isCarExplode || isSliping) return;
  carParticleCon->ShowSpark();
  Point(carParticleCon->sparkList, curCenterMoveDir);

  if (std::abs(changeAngle) <= kTraceAngle) return;
  carParticleCon->ShowTrace();
  Point(carParticleCon->traceList, -curCenterMoveDir);
  if (propCon->isShapeShift) return;
  AudioManger::Instance().PlayDriftSound(AudioManger::SoundName::Drifting);
  CarCameraFollow::Instance()->SetSpeedUpEffect(true);
}

void CarMove::HideDrift() {
  HideDriftMarks();
  AudioManger::Instance().StopDriftSound(AudioManger::SoundName::Drifting);
  // SetMaxSpeed uses the same camera effect for boosts, so the end of a drift must not switch it
  // off while one of these two runs.
  if (!propCon->isSpeedUp && !propCon->isSpeedAdd) CarCameraFollow::Instance()->SetSpeedUpEffect(false);
}

void CarMove::HideDriftMarks() {
  if (!carParticleCon) return;
  carParticleCon->HideSpark();
  carParticleCon->HideTrace();
}

}  // namespace brakkovar
