/*
 * Turns the pilot's intents into posted pointer or key events. Act handles the steering first and
 * then the props. Steering is a hold that can last over many frames, with `held` and `thumb`
 * remembering what to let go of and where, while props are fired by a press and release within one
 * call.
 */
#include "driver/bot/Hands.h"

#include "driver/OnScreen.h"
#include "engine/platform/Input.h"

namespace brakkovar {
namespace {

// Separate fingers let a prop be fired without lifting the steering thumb.
constexpr int kSteeringFinger = 1;
constexpr int kFiringFinger = 2;

Ref<Button> SteeringButton(Pilot::Steer side) {
  return FindButton(side == Pilot::Steer::Left ? "LeftDown" : "RightDown");
}

void Hit(Key key) {
  Input::PostKey(key, true);
  Input::PostKey(key, false);
}

}  // namespace

void Hands::Act(const Pilot::Intent& intent) {
  Steer(intent.steer);
  if (intent.useProp) device == Device::Remote ? Hit(Key::Up) : Push("UsePropOnClick");
  if (intent.useStock) Push(*intent.useStock == ItemType::SpeedUp ? "UseSpeedUpProp" : "UseFlyBmobProp");
}

// A change of side takes two frames: one to let go and one to press.
void Hands::Steer(Pilot::Steer steer) {
  if (steer == held) return;
  if (held != Pilot::Steer::Straight) {
    Hold(std::exchange(held, Pilot::Steer::Straight), false);
  } else if (const Ref<Button> button = SteeringButton(steer)) {
    // Kept for the release, so that it lands where the press did.
    thumb = ScreenPointOf(*button);
    Hold(held = steer, true);
  }
}

void Hands::Hold(Pilot::Steer side, bool down) {
  if (device == Device::Remote) {
    return Input::PostKey(side == Pilot::Steer::Left ? Key::Left : Key::Right, down);
  }
  down ? Input::PostPointerDown(kSteeringFinger, thumb) : Input::PostPointerUp(kSteeringFinger, thumb);
}

// With the remote, a call moves the focus one step at most, so a distant button takes several
// intents to reach.
void Hands::Push(const std::string& action) {
  const Ref<Button> button = FindButton(action);
  if (!button) return;
  // In a race the down arrow steps through the HUD's buttons.
  if (device == Device::Remote) return Hit(FocusedButton() == button ? Key::Return : Key::Down);
  Input::PostPointerDown(kFiringFinger, ScreenPointOf(*button));
  Input::PostPointerUp(kFiringFinger, ScreenPointOf(*button));
}

}  // namespace brakkovar
