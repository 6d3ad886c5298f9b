/*
 * Sizes a trigger box for the magnet type and starts the absorb animation on pickups that enter
 * it.
 */
#include "race/cars/MagnetCheck.h"

#include "engine/physics/Collider.h"
#include "race/items/PropsBase.h"

namespace brakkovar {

BRAK_COMPONENT(MagnetCheck);

void MagnetCheck::Describe(Fields& fields) {
  BRAK_FIELDS(fields, magnetType);
}

void MagnetCheck::SetMagnetType(MagnetType type) {
  constexpr Vec3 kNormalSize{20, 5, 20};
  constexpr Vec3 kBigSize{30, 5, 30};
  magnetType = type;
  GetComponent<BoxCollider>()->SetSize(type == MagnetType::Big ? kBigSize : kNormalSize);
}

void MagnetCheck::OnTriggerEnter(Collider& other) {
  // Colliders without an item, and items that are not PropsBase, give null here and are ignored.
  if (auto* pickup = dynamic_cast<PropsBase*>(ItemBase::Of(other).Get())) pickup->UseAbsorbAnim(GetNode(), 0);
}

}  // namespace brakkovar
