// The geometry of a collider, in its own space and already scaled.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace brakkovar {

struct ShapePose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;

  Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }
};

struct Aabb {
  Vec3 min = kZero;
  Vec3 max = kZero;

  bool Overlaps(const Aabb& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
           min.y <= other.max.y && other.min.y <= max.y;
  }
};

class CollisionShape {
 public:
  static std::unique_ptr<CollisionShape> Box(Vec3 size);
  static std::unique_ptr<CollisionShape> Sphere(float radius);
  static std::unique_ptr<CollisionShape> Hull(std::span<const Vec3> points);
  static std::unique_ptr<CollisionShape> Triangles(std::span<const Vec3> points,
                                                   std::span<const std::uint32_t> indices);

  virtual ~CollisionShape() = default;

  virtual Aabb BoundsAt(const ShapePose& pose) const = 0;
  // Zero inside the shape; any larger number for a point beyond `limit`.
  virtual float DistanceTo(Vec3 point, float limit) const = 0;
  // The share of the way at which it meets the surface. Nothing for a way that starts inside.
  virtual std::optional<float> Cast(Vec3 from, Vec3 way) const = 0;
  // The share of `way` after which this shape, setting out from `start`, first touches the other.
  virtual std::optional<float> Sweep(const ShapePose& start, Vec3 way, const CollisionShape& other,
                                     const ShapePose& otherPose) const = 0;
};

}  // namespace brakkovar
