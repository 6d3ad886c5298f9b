// Vectors, rotations and colours. Axes are left-handed (x right, y up, z forward); angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace brakkovar {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) {
  return value < 0 ? 0 : value > 1 ? 1 : value;
}

// A linear blend that never passes either end.
template <class T>
T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * Clamp01(share);
}
Quat Lerp(const Quat& from, const Quat& to, float share);

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

// Euler angles are (pitch, yaw, roll): roll applies first, then pitch, then yaw. A positive pitch looks
// down, and a yaw of a faces (sin a, 0, cos a).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(const Quat& rotation);  // each angle in [0, 360)
Quat AngleAxis(float degrees, Vec3 axis);

// The rotation that faces `forward` and stays as upright as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace brakkovar
