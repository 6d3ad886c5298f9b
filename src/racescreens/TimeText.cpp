#include "racescreens/TimeText.h"

#include <cmath>

#include <fmt/core.h>

namespace brakkovar {
namespace {

constexpr int kSecondsPerMinute = 60;

int Hundredths(float sec) {
  return static_cast<int>((sec - std::floor(sec)) * 100);
}

}  // namespace

std::string SecondsToTimeStr(float sec) {
  const int whole = static_cast<int>(sec);
  return fmt::format("{}:{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute, Hundredths(sec));
}

std::string SecondsToShortTimeStr(float sec) {
  return fmt::format("{}:{:02}", static_cast<int>(std::floor(sec)), Hundredths(sec));
}

}  // namespace brakkovar
