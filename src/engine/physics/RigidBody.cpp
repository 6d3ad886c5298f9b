/*
 * Flies free bodies from step to step. Pushes change velocity and spin at once, and OnStep later
 * turns both into movement of the node. A kinematic body skips all of it, and Stop clears what was
 * gathered.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace brakkovar {

BRAK_COMPONENT(RigidBody);

void RigidBody::SetIsKinematic(bool value) {
  isKinematic = value;
  if (isKinematic) Stop();
}

void RigidBody::AddVelocity(Vec3 change) {
  if (!isKinematic) velocity += change;
}

void RigidBody::AddExplosionVelocity(float strength, Vec3 centre, float radius, float upwardShift) {
  // The moment of inertia over the mass, of something a few units across.
  constexpr float kSquaredGyrationRadius = 4;
  if (isKinematic) return;
  const Vec3 position = GetNode().Position();
  const float distance = PhysicsWorld::Get().DistanceTo(GetNode(), centre, radius);
  // This also keeps a radius of 0 out of the division below.
  if (distance >= radius) return;
  // With strength 10 and radius 8, a distance of 2 gives a change of 10 * (1 - 2 / 8) = 7.5.
  const Vec3 change =
      Normalized(position - (centre - kUp * upwardShift)) * strength * (1 - distance / radius);
  velocity += change;
  // A push straight away from the centre adds no spin; the upward shift tilts it and so makes the
  // body tumble.
  spin += glm::cross(centre - position, change) / kSquaredGyrationRadius;
}

void RigidBody::Describe(Fields& fields) {
  BRAK_FIELDS(fields, isKinematic, useGravity, mass);
}

void RigidBody::OnStep() {
  if (isKinematic) return;
  // Gravity comes before the move, so this step already travels at the new velocity.
  if (useGravity) velocity += kGravity * Time::kStep;
  Node& body = GetNode();
  body.SetPosition(body.Position() + velocity * Time::kStep);
  if (const Vec3 axis = Normalized(spin); axis != kZero) {
    body.Rotate(axis, glm::degrees(glm::length(spin)) * Time::kStep);
  }
}

void RigidBody::Stop() {
  velocity = kZero;
  spin = kZero;
}

}  // namespace brakkovar
