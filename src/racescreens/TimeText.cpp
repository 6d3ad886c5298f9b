#include "racescreens/TimeText.h"

#include <fmt/core.h>

namespace brakkovar {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kHundredthsPerSecond = 100;

// A clock that has run out reads zero. The race decides a time-out in the step after the last one that had
// time left, so the time left then lies just below zero; and a negative number would be written with its
// minus sign on every part, or with the hundredths counted up from the second below.
float ShownSeconds(float sec) {
  return sec > 0 ? sec : 0;  // also for a time that is not a number
}

// What is less than a hundredth is dropped, as a stopwatch does.
int Hundredths(float sec, int whole) {
  return static_cast<int>((sec - static_cast<float>(whole)) * kHundredthsPerSecond);
}

}  // namespace

std::string SecondsToTimeStr(float sec) {
  const float shown = ShownSeconds(sec);
  const int whole = static_cast<int>(shown);
  return fmt::format("{}:{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute,
                     Hundredths(shown, whole));
}

std::string SecondsToShortTimeStr(float sec) {
  const float shown = ShownSeconds(sec);
  const int whole = static_cast<int>(shown);
  return fmt::format("{}:{:02}", whole, Hundredths(shown, whole));
}

}  // namespace brakkovar
