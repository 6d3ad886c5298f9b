/*
 * Converts between Euler angles, axis and angle, facing directions and quaternions. Angles become
 * radians only for the glm and trigonometric calls, and Normalized turns a vector too short to
 * have a direction into exact zero, which LookRotation tests for.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace brakkovar {
namespace {

constexpr float kShortestDirection = 1e-5F;

float WrappedDegrees(float radians) {
  // Rounding noise just below zero must read as 0, not as 359.9999.
  constexpr float kNoise = 1e-3F;
  const float degrees = glm::degrees(radians);
  // -90 becomes 270, while -0.0005 becomes 0.
  return degrees < -kNoise ? degrees + 360 : std::fmax(degrees, 0.0F);
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float share) {
  // A quaternion and its negative are the same rotation, so flipping one end when the dot product
  // is negative makes the blend take the shorter way round.
  const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(from * (1 - Clamp01(share)) + nearer * Clamp01(share));
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kShortestDirection ? vector / length : kZero;
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 up = rotation * kUp;
  const Vec3 forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
  // Facing straight up or down, yaw and roll turn about the same axis, so the whole turn is
  // reported as yaw, read from the right vector.
  if (level < kShortestDirection) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  if (x == kZero) x = kRight;
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

}  // namespace brakkovar
