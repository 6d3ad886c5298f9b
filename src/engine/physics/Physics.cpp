/*
 * Passes each static call straight on to the one PhysicsWorld, which holds all the state, so that
 * callers need not include the world's own header.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace brakkovar {

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  return PhysicsWorld::Get().Raycast(origin, direction, length, layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
  return PhysicsWorld::Get().OverlapSphere(centre, radius, layers);
}

void Physics::Teleported(const Node& node) {
  PhysicsWorld::Get().Teleported(node);
}

void Physics::ReportContacts() {
  PhysicsWorld::Get().ReportContacts();
}

}  // namespace brakkovar
