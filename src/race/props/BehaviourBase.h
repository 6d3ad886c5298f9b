// The base of everything that a prop puts into the scene: projectiles, attached weapons and hazards.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

class CarMove;
class PropControl;

class BehaviourBase : public Component {
 public:
  void Init(PropControl& owner);
  void Recycle();

 protected:
  // Sorts out what has been touched, and calls one of the two below for a car.
  void OnTriggerEnter(Collider& other) override;
  virtual void OnTouchRacer(PropControl& /*racer*/) {}  // the owner included
  virtual void OnTouchTraffic(CarMove& /*traffic*/) {}

  bool IsOwner(const PropControl& racer) const { return selfPropControl.Is(racer); }
  void Throw(CarMove& traffic) const;
  std::vector<Ref<CarMove>> CarsWithin(float radius) const;
  void PlayEffectAbove(std::string_view effect, float height) const;

  Ref<PropControl> selfPropControl;
};

}  // namespace brakkovar
