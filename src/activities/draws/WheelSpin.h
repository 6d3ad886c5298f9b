// One spin of the wheel's disc. It speeds up, holds its speed until it knows where to stop and comes past
// that angle, brakes for almost two turns, and creeps the rest of the way. Each phase is worked out from
// its own start, so the disc stops in the same place after the same time at any frame rate.
#pragma once

#include <optional>

namespace brakkovar {

class WheelSpin {
 public:
  explicit WheelSpin(float startAngle) : angle(startAngle) {}

  void StopAt(float degrees) { stopAngle = degrees; }
  void Advance(float seconds);

  // In degrees, from 0 up to 360.
  float Angle() const;
  bool IsSlowingDown() const { return phase >= Phase::Braking; }
  // The disc has come to rest, and the player has had a moment to see where.
  bool IsOver() const { return phase == Phase::Over; }

 private:
  enum class Phase { SpeedingUp, Cruising, Braking, Creeping, Resting, Over };

  float SecondsLeftInPhase() const;
  float DegreesTurnedAfter(float seconds) const;

  Phase phase = Phase::SpeedingUp;
  float timeInPhase = 0;
  float angle;
  std::optional<float> stopAngle;
};

}  // namespace brakkovar
