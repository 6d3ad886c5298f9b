// Waiting in race time, which stands still while the race is paused.
#pragma once

#include "engine/scene/Routine.h"

namespace brakkovar {

// False outside a race.
bool IsRacePaused();

// Runs `timeLeft` down to zero, frame by frame. Whoever owns it may refill it meanwhile.
Routine CountDown(float& timeLeft);
Routine RaceSeconds(float seconds);
// Passes at once when the race is running.
Routine WhilePaused();

}  // namespace brakkovar
