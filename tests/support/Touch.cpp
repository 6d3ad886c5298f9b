/*
 * Turns points in layout units into screen pixels, posts them as input events, and runs frames so
 * that the engine takes them in.
 */
#include "support/Touch.h"

#include "engine/platform/Screen.h"
#include "engine/sprites/TextLayout.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

// The middle of the layout, {0, 0}, becomes {640, 360} on a screen of 1280 by 720.
Vec2 OnScreen(Vec2 point) {
  return point * LayoutPixelsPerUnit() + Screen::Size() / 2.0F;
}

}  // namespace

void FingerDown(Vec2 point, int finger) {
  Input::PostPointerDown(finger, OnScreen(point));
  RunFrames(1);
}

void FingerMove(Vec2 point, int finger) {
  Input::PostPointerMove(finger, OnScreen(point));
  RunFrames(1);
}

void FingerUp(Vec2 point, int finger) {
  Input::PostPointerUp(finger, OnScreen(point));
  RunFrames(1);
}

void Tap(Vec2 point) {
  FingerDown(point);
  FingerUp(point);
}

void PressKey(Key key) {
  Input::PostKey(key, true);
  Input::PostKey(key, false);
  RunFrames(2);
}

}  // namespace brakkovar
