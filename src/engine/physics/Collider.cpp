/*
 * Stores what box, sphere and mesh colliders are made of and builds their collision shapes on
 * demand. A setter keeps its value and calls Reshape, which only raises the revision. The world
 * notices the new number the next time it follows the collider, and then calls MakeShape with the
 * node's scale.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/PhysicsWorld.h"

namespace brakkovar {

BRAK_COMPONENT(BoxCollider);
BRAK_COMPONENT(SphereCollider);

void Collider::SetCenter(Vec3 value) {
  center = value;
  // The shape leaves the centre out, but without a new revision the world would skip a still node
  // and keep its old pose.
  Reshape();
}

void Collider::Describe(Fields& fields) {
  BRAK_FIELDS(fields, center);
}

void Collider::OnEnable() {
  PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
  PhysicsWorld::Get().Remove(*this);
}

void BoxCollider::SetSize(Vec3 value) {
  size = value;
  Reshape();
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  BRAK_FIELDS(fields, size);
}

std::unique_ptr<CollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
  return CollisionShape::Box(size * scale);
}

void SphereCollider::SetRadius(float value) {
  radius = value;
  Reshape();
}

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  BRAK_FIELDS(fields, radius);
}

std::unique_ptr<CollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
  // A sphere stays a sphere under an uneven scale, and the longest radius counts: 0.5 at (1, -3,
  // 2) gives 1.5.
  const Vec3 radii = glm::abs(radius * scale);
  return CollisionShape::Sphere(std::max({radii.x, radii.y, radii.z}));
}

void MeshCollider::SetMesh(std::vector<Vec3> meshPositions, std::vector<std::uint32_t> meshIndices,
                           bool isConvex) {
  // Tested before anything is stored, so a throw leaves the old mesh in place.
  if (!meshIndices.empty() && std::ranges::max(meshIndices) >= meshPositions.size()) {
    throw std::out_of_range("a triangle names a corner that the mesh does not have");
  }
  positions = std::move(meshPositions);
  indices = std::move(meshIndices);
  convex = isConvex;
  Reshape();
}

std::unique_ptr<CollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
  // Without one whole triangle there is no shape, and the world passes over such an entry.
  if (indices.size() < 3) return nullptr;
  std::vector<Vec3> scaled = positions;
  for (Vec3& position : scaled) position *= scale;
  return convex ? CollisionShape::Hull(scaled) : CollisionShape::Triangles(scaled, indices);
}

}  // namespace brakkovar
