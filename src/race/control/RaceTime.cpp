/*
 * Lets routines wait in race time by taking frame time off a countdown unless the race is paused.
 */
#include "race/control/RaceTime.h"

#include "engine/core/Time.h"
#include "race/control/GameData.h"

namespace brakkovar {

bool IsRacePaused() {
  const Ref<GameData> race = GameData::Instance();
  return race && race->IsPause();
}

Routine CountDown(float& timeLeft) {
  while (timeLeft > 0) {
    if (!IsRacePaused()) timeLeft -= Time::Delta();
    co_await NextFrame();
  }
}

Routine RaceSeconds(float seconds) {
  // CountDown works on this routine's own parameter, which lives until the wait ends.
  co_await CountDown(seconds);
}

Routine WhilePaused() {
  while (IsRacePaused()) co_await NextFrame();
}

}  // namespace brakkovar
