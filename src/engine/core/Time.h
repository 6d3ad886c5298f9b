// Game time. It advances only by the frame times that the engine is handed, real or made up.
#pragma once

#include <cstdint>

namespace brakkovar {

class Time {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr float kStep = 1.0F / kStepsPerSecond;
  static constexpr double kLongestFrame = 0.1;

  // The length of this frame in seconds.
  static float Delta() { return static_cast<float>(delta); }
  // A running average of the recent frame lengths.
  static float SmoothDelta() { return static_cast<float>(smoothDelta); }
  // Seconds of game time since the start; during a step, the time of that step.
  static double Now() { return inStep ? static_cast<double>(steps) / kStepsPerSecond : now; }
  // Seconds since the start, with long frames counted in full.
  static double RealNow() { return realNow; }
  static std::int64_t FrameCount() { return frames; }

  // For the engine's loop: starts a frame, then hands out the steps that fall into it.
  static void BeginFrame(double seconds);
  static bool NextStep();

 private:
  static inline double delta = 0;
  static inline double smoothDelta = 0;
  static inline double now = 0;
  static inline double realNow = 0;
  static inline std::int64_t frames = 0;
  static inline std::int64_t steps = 0;
  static inline bool inStep = false;
};

}  // namespace brakkovar
