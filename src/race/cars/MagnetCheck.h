// The zone around the player's car that pulls pickups in while the magnet works.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class MagnetCheck : public Component {
 public:
  BRAK_NESTED_ENUM(MagnetType, Normal, Big);

  void SetMagnetType(MagnetType type);
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter(Collider& other) override;

  MagnetType magnetType = MagnetType::Normal;
};

}  // namespace brakkovar
