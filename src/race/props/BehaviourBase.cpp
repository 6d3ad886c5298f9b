/*
 * Gives scene props their owner, their touch sorting and their shared blast helpers. A trigger
 * touch is narrowed to cars, then passed to the racer or the traffic handler that a subclass
 * overrides.
 */
#include "race/props/BehaviourBase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "race/cars/CarMove.h"
#include "race/cars/NormalCarControl.h"
#include "race/effects/SceneParticleController.h"
#include "race/items/ItemBase.h"
#include "race/props/PropControl.h"

namespace brakkovar {

// Must come before any touch or blast, since IsOwner and Throw read the owner.
void BehaviourBase::Init(PropControl& owner) {
  selfPropControl = owner;
}

void BehaviourBase::Recycle() {
  // The node goes back to a pool, so a subclass has to set its state afresh at each launch.
  ItemPool().Return(GetNode());
}

void BehaviourBase::OnTriggerEnter(Collider& other) {
  if (other.Tag() != kCarTag) return;
  // A PropControl marks a racing car, so it is looked for first; other cars count as traffic.
  if (const Ref<PropControl> racer = other.GetComponent<PropControl>()) {
    OnTouchRacer(*racer);
  } else if (const Ref<NormalCarControl> traffic = other.GetComponent<NormalCarControl>()) {
    OnTouchTraffic(*traffic->carMove);
  }
}

void BehaviourBase::Throw(CarMove& traffic) const {
  // The traffic car is told whether the player was behind the throw.
  traffic.KnockAway(selfPropControl->isPlayer);
}

// Colliders on the car layer that belong to no CarMove are left out. The owner's car is not
// filtered here, so callers decide whether to spare it.
std::vector<Ref<CarMove>> BehaviourBase::CarsWithin(float radius) const {
  std::vector<Ref<CarMove>> cars;
  for (const Ref<Collider>& collider :
       Physics::OverlapSphere(GetNode().Position(), radius, MaskOf(kCarLayer))) {
    if (const Ref<CarMove> car = CarMove::Of(*collider)) cars.push_back(car);
  }
  return cars;
}

void BehaviourBase::PlayEffectAbove(std::string_view effect, float height) const {
  SceneParticleController::Instance()->PlayParticle(effect, GetNode().Position() + kUp * height);
}

}  // namespace brakkovar
