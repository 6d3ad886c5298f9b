/*
 * Keeps a weapon out on its owner's car until a countdown ends. Show starts the routine, which
 * tells the owner, waits, and then hides the weapon.
 */
#include "race/props/AttachedWeapon.h"

#include "race/control/RaceTime.h"
#include "race/props/PropControl.h"

namespace brakkovar {

void AttachedWeapon::Show(float skillTime) {
  GetNode().SetActive(true);
  waitTime = skillTime;
  // One countdown is enough: with a second, the earlier to finish would put the weapon away too
  // soon.
  if (!IsRoutineRunning("IERecycle")) StartRoutine("IERecycle", IERecycle());
}

void AttachedWeapon::Hide() {
  Recycle();
  TellOwner(false);
}

Routine AttachedWeapon::IERecycle() {
  TellOwner(true);
  co_await CountDown(waitTime);
  Hide();
}

void AttachedWeapon::OnTouchRacer(PropControl& racer) {
  if (!IsOwner(racer)) Strike(racer);
}

void AttachedWeapon::OnTouchTraffic(CarMove& traffic) {
  selfPropControl->PlayerHears(AudioManger::SoundName::CarCrashFly);
  Throw(traffic);
}

}  // namespace brakkovar
