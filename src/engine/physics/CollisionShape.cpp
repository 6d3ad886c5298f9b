/*
 * Wraps Bullet's shapes behind CollisionShape, to measure distances, cast rays and sweep one shape
 * towards another. Boxes, spheres and hulls share ConvexShape, whose answers all come from
 * GapBetween: a distance is one gap, while a cast or a sweep closes gaps step by step in
 * FirstTouch. A mesh of triangles goes through Bullet's tree instead, and measures a distance
 * triangle by triangle. Points and rays are given in the shape's own space, whereas bounds and
 * sweeps take poses.
 */
#include "engine/physics/CollisionShape.h"

#include <algorithm>
#include <limits>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace brakkovar {
namespace {

// A gap up to this width counts as a touch. BoundsOf widens the bounds by as much, so that
// comparing bounds does not drop a pair that FirstTouch would accept.
constexpr float kTouchingDistance = 1e-3F;

btVector3 ToBullet(Vec3 vector) {
  return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
  return {vector.x(), vector.y(), vector.z()};
}

btTransform ToBullet(const ShapePose& pose) {
  const Quat& turn = pose.rotation;
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

Aabb BoundsOf(const btCollisionShape& shape, const ShapePose& pose) {
  btVector3 min;
  btVector3 max;
  shape.getAabb(ToBullet(pose), min, max);
  return {FromBullet(min) - kTouchingDistance, FromBullet(max) + kTouchingDistance};
}

struct Gap {
  float width = 0;
  Vec3 direction = kZero;  // from the first shape to the second
};

// Bullet measures between cores and leaves out the margins, of which a sphere's is its whole radius.
Gap GapBetween(const btConvexShape& first, const ShapePose& firstPose, const btConvexShape& second,
               const ShapePose& secondPose) {
  // Measured about the first shape, where floats are finest.
  const btTransform firstPlace = ToBullet(ShapePose{kZero, firstPose.rotation});
  const btTransform secondPlace =
      ToBullet(ShapePose{secondPose.position - firstPose.position, secondPose.rotation});
  btGjkEpaSolver2::sResults nearest{};
  // Distance gives false when the cores overlap. The empty gap, with a width of 0, then stands for
  // a touch.
  if (!btGjkEpaSolver2::Distance(&first, firstPlace, &second, secondPlace, {1, 0, 0}, nearest)) return {};
  // For spheres of radius 1 and 2 with their centres 5 apart, the cores are points at distance 5,
  // and taking off both margins leaves 2.
  const float width = nearest.distance - first.getMargin() - second.getMargin();
  if (width <= 0) return {};
  // Dividing by the distance between the cores, not by the width, makes this a unit vector. It
  // cannot be zero here, as the width is above zero.
  return {width, FromBullet(nearest.witnesses[1] - nearest.witnesses[0]) / nearest.distance};
}

// A sphere without a radius stands for the point, and the default pose puts the shape at its own
// origin. A point inside gives 0.
float DistanceFromPoint(Vec3 point, const btConvexShape& shape) {
  return GapBetween(btSphereShape(0), {point}, shape, {}).width;
}

// Moves up to the plane that parts the two, again and again, so it can never step past a touch.
std::optional<float> FirstTouch(const btConvexShape& mover, const ShapePose& start, Vec3 way,
                                const btConvexShape& other, const ShapePose& otherPose) {
  constexpr int kMostAdvances = 32;
  float share = 0;
  // A share of exactly 1 is still tested. A touch beyond the end of the way, or one not reached
  // within the allowed rounds, gives nothing.
  for (int i = 0; i < kMostAdvances && share <= 1; ++i) {
    const Gap gap = GapBetween(mover, {start.position + way * share, start.rotation}, other, otherPose);
    if (gap.width <= kTouchingDistance) return share;
    const float closing = glm::dot(way, gap.direction);
    // Going away from the parting plane or along it can never close the gap between convex shapes.
    // A way of zero length ends here too, after one test on the spot.
    if (closing <= 0) break;
    // With a gap of 4 and a way of 10 straight at the other shape, closing is 10 and the share
    // grows by 0.4, which brings the two together.
    share += gap.width / closing;
  }
  return std::nullopt;
}

class ConvexShape : public CollisionShape {
 public:
  explicit ConvexShape(std::unique_ptr<btConvexShape> shape) : shape(std::move(shape)) {}

  Aabb BoundsAt(const ShapePose& pose) const override { return BoundsOf(*shape, pose); }
  float DistanceTo(Vec3 point, float /*limit*/) const override { return DistanceFromPoint(point, *shape); }

  std::optional<float> Cast(Vec3 from, Vec3 way) const override {
    const auto share = FirstTouch(btSphereShape(0), {from}, way, *shape, {});
    // A start inside the shape or right at its surface touches at share 0 and counts as no hit. An
    // empty share also compares as not greater than 0.
    return share > 0 ? share : std::nullopt;
  }

  std::optional<float> Sweep(const ShapePose& start, Vec3 way, const CollisionShape& other,
                             const ShapePose& otherPose) const override {
    // Only two convex shapes can be swept against each other; a mesh of triangles on the other
    // side gives nothing.
    const auto* convex = dynamic_cast<const ConvexShape*>(&other);
    return convex != nullptr ? FirstTouch(*shape, start, way, *convex->shape, otherPose) : std::nullopt;
  }

 private:
  std::unique_ptr<btConvexShape> shape;
};

struct NearestCrossing : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;
  // What is returned becomes the nearest so far.
  btScalar reportHit(const btVector3& /*normal*/, btScalar share, int /*part*/, int /*index*/) override {
    return share;
  }
};

// Keeps the smallest distance among the triangles that the tree hands over, and stays at infinity
// when there are none.
struct NearestTriangle : btTriangleCallback {
  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // GapBetween takes margins off, and a triangle has to be measured at its true surface.
    triangle.setMargin(0);
    distance = std::min(distance, DistanceFromPoint(point, triangle));
  }

  Vec3 point;
  float distance = std::numeric_limits<float>::infinity();
};

class TriangleShape : public CollisionShape {
 public:
  explicit TriangleShape(std::unique_ptr<btTriangleMesh> triangles)
      : mesh(std::move(triangles)), shape(std::make_unique<btBvhTriangleMeshShape>(mesh.get(), false)) {}

  Aabb BoundsAt(const ShapePose& pose) const override { return BoundsOf(*shape, pose); }

  float DistanceTo(Vec3 point, float limit) const override {
    NearestTriangle nearest;
    nearest.point = point;
    // Visits only the triangles whose bounds meet the cube that reaches `limit` to each side of
    // the point. The rest lie farther away than the limit, where the exact number does not matter.
    shape->processAllTriangles(&nearest, ToBullet(point - limit), ToBullet(point + limit));
    return nearest.distance;
  }

  std::optional<float> Cast(Vec3 from, Vec3 way) const override {
    NearestCrossing nearest(ToBullet(from), ToBullet(from + way));
    shape->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    // The fraction starts at 1 and falls with each nearer crossing, so a 1 means that nothing was
    // hit.
    return nearest.m_hitFraction < 1 ? std::optional(nearest.m_hitFraction) : std::nullopt;
  }

  std::optional<float> Sweep(const ShapePose& /*start*/, Vec3 /*way*/, const CollisionShape& /*other*/,
                             const ShapePose& /*otherPose*/) const override {
    return std::nullopt;
  }

 private:
  // The tree shape keeps a plain pointer to this mesh. Declared first, the mesh is built before
  // the shape and destroyed after it.
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

}  // namespace

std::unique_ptr<CollisionShape> CollisionShape::Box(Vec3 size) {
  // Bullet wants half the size, and a mirrored scale must not make it negative: (2, -4, 6) gives
  // (1, 2, 3).
  auto box = std::make_unique<btBoxShape>(ToBullet(glm::abs(size) / 2.0F));
  // Bullet shrinks a box's core by its margin. With none, the core is the whole box and GapBetween
  // has nothing to take off.
  box->setMargin(0);
  return std::make_unique<ConvexShape>(std::move(box));
}

std::unique_ptr<CollisionShape> CollisionShape::Sphere(float radius) {
  return std::make_unique<ConvexShape>(std::make_unique<btSphereShape>(radius));
}

std::unique_ptr<CollisionShape> CollisionShape::Hull(std::span<const Vec3> points) {
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(0);
  // `false` puts off the bounds, which recalcLocalAabb then works out once for all the points.
  // Without that call they would not cover the hull.
  for (const Vec3& point : points) hull->addPoint(ToBullet(point), false);
  hull->recalcLocalAabb();
  return std::make_unique<ConvexShape>(std::move(hull));
}

std::unique_ptr<CollisionShape> CollisionShape::Triangles(std::span<const Vec3> points,
                                                          std::span<const std::uint32_t> indices) {
  auto mesh = std::make_unique<btTriangleMesh>();
  const auto corner = [&](std::size_t index) { return ToBullet(points[indices[index]]); };
  // Indices left over after the last whole triple are dropped, so 7 of them make two triangles.
  // Each index must name one of the points, as nothing here checks it.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    mesh->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  return std::make_unique<TriangleShape>(std::move(mesh));
}

}  // namespace brakkovar
