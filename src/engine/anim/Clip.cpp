/*
 * Samples one track at a given time and writes only the part of the pose that the track targets.
 */
#include "engine/anim/Clip.h"

#include <algorithm>

namespace brakkovar {
namespace {

Quat ToRotation(Vec4 value) {
  // Quat takes w first, whereas the track stores it last.
  return {value.w, value.x, value.y, value.z};
}

}  // namespace

void Track::Apply(float time, Pose& pose) const {
  const auto passed = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
  const std::size_t from = passed > 0 ? passed - 1 : 0;
  const std::size_t to = std::min(passed, times.size() - 1);
  // With times 0, 1 and 3, time 2 lies between keys 1 and 2 at share 0.5. Before the first key or
  // after the last, both indices are equal, and the test avoids dividing by zero.
  const float share = stepped || from == to ? 0 : (time - times[from]) / (times[to] - times[from]);

  switch (target) {
    case Target::Position:
      pose.position = Lerp(values[from], values[to], share);
      break;
    case Target::Rotation:
      pose.rotation = Lerp(ToRotation(values[from]), ToRotation(values[to]), share);
      break;
    case Target::Scale:
      pose.scale = Lerp(values[from], values[to], share);
      break;
  }
}

}  // namespace brakkovar
