// Turns way-points into a smooth line.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace brakkovar {

class QuilletPath {
 public:
  static constexpr int kSamplesPerPoint = 100;

  // A Catmull-Rom spline through the points, closed when the last one is the first one again.
  static std::vector<Vec3> GetSmoothPath(std::span<const Vec3> points);
  // Draws every other segment in the debug view.
  static void DrawVirtualPath(std::span<const Vec3> points, Color color = kWhite);
};

}  // namespace brakkovar
