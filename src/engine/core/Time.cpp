#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace brakkovar {
namespace {

// A frame that is nearly a whole number of steps counts as exactly that. Otherwise the timer's jitter
// gives some frames one step and others three, and the road judders.
double Snapped(double seconds) {
  constexpr double kToleranceInSteps = 0.2;
  const double inSteps = seconds * Time::kStepsPerSecond;
  const double whole = std::round(inSteps);
  const bool close = whole >= 1 && std::abs(inSteps - whole) <= kToleranceInSteps;
  return close ? whole / Time::kStepsPerSecond : seconds;
}

}  // namespace

void Time::BeginFrame(double seconds) {
  constexpr double kSmoothing = 0.2;
  delta = Snapped(std::clamp(seconds, 0.0, kLongestFrame));
  smoothDelta = frames == 0 ? delta : std::lerp(smoothDelta, delta, kSmoothing);
  now += delta;
  realNow += seconds;
  ++frames;
}

bool Time::NextStep() {
  constexpr double kRounding = 1e-3;
  inStep = static_cast<double>(steps + 1) <= now * kStepsPerSecond + kRounding;
  if (inStep) ++steps;
  return inStep;
}

}  // namespace brakkovar
