// Questions to the colliders, as their nodes stand at that moment.
//
// Contacts need no asking. After each step, a pair that has begun to touch is reported once to the
// components of both colliders' nodes, earliest first. The way that a collider came since the step before
// counts too, unless it has just been enabled or has jumped.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace brakkovar {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  float distance = 0;
};

class Physics {
 public:
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();
  // A move this long in one step is a jump.
  static constexpr float kLongestSweep = 25;

  // The nearest hit. A ray ignores a collider that it starts in.
  static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length = kNoLimit,
                                       LayerMask layers = kAllLayers);
  // In the order in which the colliders were enabled.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers = kAllLayers);

  // Says that the node and all below it have jumped in this step, however short the way.
  static void Teleported(const Node& node);

  // For the engine's loop.
  static void ReportContacts();
};

}  // namespace brakkovar
