// The live colliders and where they stand. With a few dozen movers among a few hundred colliders, a plain
// list of bounds is quicker than any tree, and its order is the same in every run.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Physics.h"

namespace brakkovar {

class RigidBody;

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  void Teleported(const Node& node);

  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers);
  std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers);
  // To the nearest collider on or below the node; to the node itself when it has none.
  float DistanceTo(const Node& node, Vec3 point, float limit);

  void ReportContacts();

 private:
  // A collider from one enabling to the next disabling. Serials rise along the list.
  struct Entry {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;

    std::unique_ptr<CollisionShape> shape;  // none for a mesh without triangles
    int revision = -1;
    Mat4 matrix{0};
    Vec3 scale = kZero;
    ShapePose pose;
    Aabb bounds;

    const RigidBody* body = nullptr;  // only ever compared
    std::optional<Vec3> positionAtLastStep;
    std::optional<Vec3> way;  // since the last step; none after a jump
  };

  using Pair = std::pair<std::uint64_t, std::uint64_t>;

  struct Contact {
    Pair pair;
    float time;
  };

  static void Follow(Entry& entry);
  static std::optional<float> FirstTouch(const Entry& first, const Entry& second);
  void MeasureWays();
  std::vector<Contact> FindContacts() const;
  void Report(Pair pair);
  Ref<Collider> Find(std::uint64_t serial) const;

  std::vector<Entry> entries;
  std::vector<Aabb> sweptBounds;  // beside the entries, for a tight loop
  std::vector<Pair> touching;     // sorted
  std::uint64_t lastSerial = 0;
};

}  // namespace brakkovar
