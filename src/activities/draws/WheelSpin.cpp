/*
 * Moves the disc by the integral of each phase's speed, and carries time left over from one phase
 * into the next. Cruising lasts until a stop angle is known. StopAt has to come before Braking,
 * since the way from there on is fixed.
 */
#include "activities/draws/WheelSpin.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brakkovar {
namespace {

constexpr float kFullTurn = 360;
constexpr float kEndless = std::numeric_limits<float>::infinity();

// Speeds are in degrees a second.
constexpr float fMinRotateSpeed = 9;
constexpr float fMaxRotateSpeed = 765;
constexpr float kSpeedRange = fMaxRotateSpeed - fMinRotateSpeed;
constexpr float fWaitTime = 3;
constexpr float SlowDownTime = 1.81F;
constexpr float kBrakingDegrees = (fMaxRotateSpeed + fMinRotateSpeed) / 2 * SlowDownTime;
// Braking covers 387 * 1.81 = 700.47 degrees, and creeping at 9 a second adds the other 19.53 in
// 2.17 seconds. That makes two full turns, so the disc ends at the angle where it began to brake.
constexpr float kCreepSeconds = (2 * kFullTurn - kBrakingDegrees) / fMinRotateSpeed;

// The spin is over this long after the disc has come this near to its stop.
constexpr float kSettleSeconds = 0.5F;
constexpr float kSettleDegrees = 3;
// The last 3 degrees of creeping take 0.33 of the half second, which leaves 0.17 at rest.
constexpr float kRestSeconds = kSettleSeconds - kSettleDegrees / fMinRotateSpeed;

float Wrapped(float degrees) {
  return degrees - kFullTurn * std::floor(degrees / kFullTurn);
}

}  // namespace

void WheelSpin::Advance(float seconds) {
  while (!IsOver()) {
    const float left = SecondsLeftInPhase();
    const float step = std::min(seconds, left);
    angle = Wrapped(angle + DegreesTurnedAfter(timeInPhase + step) - DegreesTurnedAfter(timeInPhase));
    timeInPhase += step;
    if (seconds < left) return;

    seconds -= step;
    timeInPhase = 0;
    // Relies on the values of Phase standing in the order in which they run.
    phase = static_cast<Phase>(static_cast<int>(phase) + 1);
  }
}

float WheelSpin::Angle() const {
  // Cruising ends only once a stop angle is set, so there is one here. Returning it drops the
  // rounding gathered on the way.
  return phase >= Phase::Resting ? *stopAngle : angle;
}

float WheelSpin::SecondsLeftInPhase() const {
  switch (phase) {
    case Phase::SpeedingUp:
      return fWaitTime - timeInPhase;
    case Phase::Cruising:
      // With no stop angle the time left is infinite, so Advance uses up its whole step here. A
      // disc already at the angle has 0 left and brakes at once.
      return stopAngle ? Wrapped(*stopAngle - angle) / fMaxRotateSpeed : kEndless;
    case Phase::Braking:
      return SlowDownTime - timeInPhase;
    case Phase::Creeping:
      return kCreepSeconds - timeInPhase;
    default:
      return kRestSeconds - timeInPhase;
  }
}

// The integral of the speed over the first seconds of the phase.
float WheelSpin::DegreesTurnedAfter(float seconds) const {
  switch (phase) {
    case Phase::SpeedingUp:  // with the square of the time
      return (fMinRotateSpeed + kSpeedRange * seconds * seconds / (3 * fWaitTime * fWaitTime)) * seconds;
    case Phase::Cruising:
      return fMaxRotateSpeed * seconds;
    case Phase::Braking:  // evenly
      return (fMaxRotateSpeed - kSpeedRange * seconds / (2 * SlowDownTime)) * seconds;
    case Phase::Creeping:
      return fMinRotateSpeed * seconds;
    default:
      return 0;
  }
}

}  // namespace brakkovar
