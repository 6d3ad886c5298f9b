// The shapes that contacts, rays and overlaps see. A collider follows its node's place, turn and scale, and
// is there while it is live. Every collider is a trigger: nothing bounces.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

class CollisionShape;

class Collider : public Component {
 public:
  const std::string& Tag() const { return GetNode().Tag(); }

  Vec3 Center() const { return center; }
  void SetCenter(Vec3 value);

  void Describe(Fields& fields) override;

 protected:
  // To be called when MakeShape would give another answer.
  void Reshape() { ++revision; }

 private:
  friend class PhysicsWorld;

  // The shape about the origin, at the node's scale.
  virtual std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 center = kZero;
  int revision = 0;
};

class BoxCollider : public Collider {
 public:
  Vec3 Size() const { return size; }
  void SetSize(Vec3 value);

  void Describe(Fields& fields) override;

 private:
  std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;

  Vec3 size = kOne;
};

class SphereCollider : public Collider {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value);

  void Describe(Fields& fields) override;

 private:
  std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;

  float radius = 0.5F;
};

// Triangles, seen from both sides, or the convex hull around them. Only a hull takes part in contacts.
class MeshCollider : public Collider {
 public:
  void SetMesh(std::vector<Vec3> meshPositions, std::vector<std::uint32_t> meshIndices, bool isConvex);
  bool IsConvex() const { return convex; }

 private:
  std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;

  std::vector<Vec3> positions;
  std::vector<std::uint32_t> indices;
  bool convex = false;
};

}  // namespace brakkovar
