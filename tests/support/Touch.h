// Fingers and keys for tests. Points are in layout units from the middle of the screen.
#pragma once

#include "engine/platform/Input.h"

namespace brakkovar {

// Each of these runs the frames that it takes.
void FingerDown(Vec2 point, int finger = 0);
void FingerMove(Vec2 point, int finger = 0);
void FingerUp(Vec2 point, int finger = 0);
void Tap(Vec2 point);
void PressKey(Key key);

}  // namespace brakkovar
