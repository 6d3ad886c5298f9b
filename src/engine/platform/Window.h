// The window and its OpenGL ES 3 context. The game runs without one too; it then draws nothing.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace brakkovar {

class Window {
 public:
  enum class Kind { OnScreen, Offscreen };

  // Opens at the screen's size and makes the context current. Throws with one line for the player.
  static void Open(const std::string& title, Kind kind);
  static bool IsOpen();

  // The size in pixels of framebuffer 0, which has colour only.
  static glm::ivec2 FramebufferSize();
  // The part of it that shows the game, from its bottom left: as large as fits in the shape that the
  // window opened with, and always of the screen's size. The rest is to be black.
  static Rect Viewport();

  // Hands what the player did to Input, and tells the game of pauses, focus and the wish to quit.
  static void PumpEvents();
  static bool IsMinimised();

  // Shows what has been drawn.
  static void Present();
};

}  // namespace brakkovar
