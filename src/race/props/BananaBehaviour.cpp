/*
 * Makes a racing car that touches the peel slip, then takes the peel off the road; its owner is
 * spared for the first three seconds.
 */
#include "race/props/BananaBehaviour.h"

#include "race/control/RaceTime.h"
#include "race/props/PropControl.h"

namespace brakkovar {

BRAK_COMPONENT(BananaBehaviour);

Routine BananaBehaviour::IECheck() {
  constexpr float kOwnerGraceSeconds = 3;
  // A reused peel may still hold true from its last time on the road.
  isPlayerCanHit = false;
  co_await RaceSeconds(kOwnerGraceSeconds);
  isPlayerCanHit = true;
}

void BananaBehaviour::OnTouchRacer(PropControl& racer) {
  if (IsOwner(racer) && !isPlayerCanHit) return;
  racer.SlipHit();
  selfPropControl->ShowHitTip(PropType::BananaPeel);
  Recycle();
}

}  // namespace brakkovar
