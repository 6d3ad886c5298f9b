// Marks a node as a mover: a contact is reported only where one of the two colliders has a body on its
// node or above it, and not the same one.
// Code moves a kinematic body; any other flies freely from step to step.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class RigidBody : public Component {
 public:
  static constexpr Vec3 kGravity{0, -9.81F, 0};

  bool IsKinematic() const { return isKinematic; }
  // Becoming kinematic stops the body.
  void SetIsKinematic(bool value);
  bool UseGravity() const { return useGravity; }
  void SetUseGravity(bool value) { useGravity = value; }
  float Mass() const { return mass; }
  void SetMass(float value) { mass = value; }
  Vec3 Velocity() const { return velocity; }

  // --- Pushes, all of which a kinematic body ignores

  void AddVelocity(Vec3 change);
  void AddImpulse(Vec3 impulse) { AddVelocity(impulse / mass); }
  // Throws the body away from a point `upwardShift` below `centre`, tumbling. The change of speed falls from
  // `strength` to nothing as the distance from the centre to the body's collider grows to `radius`.
  void AddExplosionVelocity(float strength, Vec3 centre, float radius, float upwardShift);

  void Describe(Fields& fields) override;

 private:
  void OnStep() override;
  void OnDisable() override { Stop(); }

  void Stop();

  bool isKinematic = true;
  bool useGravity = false;
  float mass = 1;
  Vec3 velocity = kZero;
  Vec3 spin = kZero;  // about this axis, in radians a second
};

}  // namespace brakkovar
