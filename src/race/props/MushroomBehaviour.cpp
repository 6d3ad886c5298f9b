/*
 * Stuns each rival that touches the area through MushroomHit, and leaves the timing and the owner
 * check to AttachedWeapon.
 */
#include "race/props/MushroomBehaviour.h"

#include "race/props/PropControl.h"

namespace brakkovar {

BRAK_COMPONENT(MushroomBehaviour);

void MushroomBehaviour::Strike(PropControl& rival) {
  rival.MushroomHit();
  selfPropControl->ShowHitTip(PropType::Mushroom);
}

}  // namespace brakkovar
