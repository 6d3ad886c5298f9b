// Starting and ending the game: the same for the player's program, the tools and the journey tests.
#pragma once

#include <string_view>

#include "engine/platform/Window.h"

namespace brakkovar {

inline constexpr std::string_view kFirstScene = "UIScene";

// Opens the window and readies the renderer, unless that has been done. Throws with one line for the player.
void OpenDisplay(Window::Kind kind);

// Connects the floors and loads the scene; with an empty name, none. Throws with one line for the player.
void Boot(std::string_view scene);

// Ends every object, which saves the game, and lets go of the devices.
void ShutDown();

}  // namespace brakkovar
