// Turns the window's keyboard, mouse, touch and gamepad events into what Input understands.
#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace brakkovar {

// `windowSize` is in the units of the mouse's events, which on a dense display are not pixels.
void PostSdlInput(const SDL_Event& event, Vec2 windowSize);

}  // namespace brakkovar
