// What the player does, frame by frame. The window, the tools and the tests all post to the same queue.
// A key or pointer changes at most once a frame, so even the quickest tap is seen down and then up.
#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"

namespace brakkovar {

// A gamepad's D-pad is the arrows, and its button 1 is Escape.
BRAK_ENUM(Key, Left, Right, Up, Down, Return, Escape, Backspace, JoystickButton0);

// A finger on the screen, or the mouse while its button is held.
struct Pointer {
  int id = 0;
  Vec2 position;          // in pixels, from the bottom left of the screen
  bool pressed = false;   // this is its first frame
  bool released = false;  // this is its last frame
};

class Input {
 public:
  static constexpr int kMouse = 0;

  static bool IsHeld(Key key);
  static bool WasPressed(Key key);
  static bool WasReleased(Key key);

  // In the order in which they came down.
  static std::span<const Pointer> Pointers();
  // Where the mouse or a finger was last seen, down or not.
  static Vec2 PointerPosition();
  // The notches that the mouse wheel turned this frame; away from the player is positive.
  static float Wheel();

  // The text typed this frame, in UTF-8.
  static const std::string& TypedText();

  // --- What is posted shows from the next frame on

  static void PostKey(Key key, bool down);
  static void PostPointerDown(int id, Vec2 position);
  static void PostPointerMove(int id, Vec2 position);
  static void PostPointerUp(int id, Vec2 position);
  static void PostWheel(float notches);
  static void PostText(std::string text);

  // For the engine's loop.
  static void BeginFrame();
};

}  // namespace brakkovar
