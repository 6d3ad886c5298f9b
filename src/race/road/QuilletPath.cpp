/*
 * Samples a spline evenly by way-point, not by distance, so samples lie further apart where the
 * way-points do. The result is a plain list of points for the caller to measure.
 */
#include "race/road/QuilletPath.h"

#include <algorithm>

#include "engine/render/DebugDraw.h"

namespace brakkovar {

namespace {

// The points with one more at each end, so that every segment has four to go by.
std::vector<Vec3> ControlPoints(std::span<const Vec3> points) {
  constexpr float kSamePoint = 1e-5F;
  const Vec3 second = points[1];
  const Vec3 secondLast = points[points.size() - 2];
  const bool isLoop = glm::distance(points.front(), points.back()) < kSamePoint;

  // A loop borrows its neighbour from the other end, which keeps the join smooth. An open line is
  // extended straight on: from 0 and 10 the extra point is -10.
  std::vector<Vec3> controls{isLoop ? secondLast : 2.0F * points.front() - second};
  controls.insert(controls.end(), points.begin(), points.end());
  controls.push_back(isLoop ? second : 2.0F * points.back() - secondLast);
  return controls;
}

// Runs from b at u = 0 to c at u = 1; a and d only bend the way between them.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
  return 0.5F * (2.0F * b + (c - a) * u + (2.0F * a - 5.0F * b + 4.0F * c - d) * u * u +
                 (3.0F * b - a - 3.0F * c + d) * u * u * u);
}

}  // namespace

std::vector<Vec3> QuilletPath::GetSmoothPath(std::span<const Vec3> points) {
  if (points.size() < 2) return {};
  const std::vector<Vec3> controls = ControlPoints(points);
  const std::size_t segments = points.size() - 1;
  const std::size_t intervals = kSamplesPerPoint * points.size();

  std::vector<Vec3> samples;
  samples.reserve(intervals + 1);
  for (std::size_t i = 0; i <= intervals; ++i) {
    const double along = static_cast<double>(i * segments) / static_cast<double>(intervals);
    // Three points give 2 segments and 300 intervals. Sample 150 is at 1.0, the start of the
    // second segment; sample 300 is at 2.0, which the limit turns into the end of that segment,
    // where k = 2 would read past the controls.
    const std::size_t k = std::min(static_cast<std::size_t>(along), segments - 1);
    const auto u = static_cast<float>(along - static_cast<double>(k));
    samples.push_back(CatmullRom(controls[k], controls[k + 1], controls[k + 2], controls[k + 3], u));
  }
  return samples;
}

void QuilletPath::DrawVirtualPath(std::span<const Vec3> points, Color color) {
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) DebugDraw::Line(points[i], points[i + 1], color);
}

}  // namespace brakkovar
