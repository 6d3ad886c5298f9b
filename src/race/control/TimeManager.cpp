/*
 * Adds the length of each unpaused frame to the race clock.
 */
#include "race/control/TimeManager.h"

#include "engine/core/Time.h"
#include "race/control/RaceTime.h"

namespace brakkovar {

BRAK_COMPONENT(TimeManager);

void TimeManager::OnFrame() {
  if (!IsRacePaused()) realTotaleTime += Time::Delta();
}

}  // namespace brakkovar
