// Hands fingers, the mouse and its wheel to the touchables under them. A press goes to the topmost one and to
// the scroll area around that; once the area is being dragged, the press on the other is called off.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace brakkovar {

class Camera;
class ScrollArea;
class Touchable;

class Pointers {
 public:
  // What a press at that pixel of the screen would reach.
  static Ref<Touchable> TopmostAt(Vec2 screenPoint);

  // While they are blocked, nothing responds at all.
  static bool IsBlocked() { return blocked; }
  static void SetBlocked(bool value) { blocked = value; }

  // For the engine's loop.
  static void Dispatch();

 private:
  struct Grip {
    int pointer;
    Ref<Camera> camera;
    Ref<Touchable> held;
    Ref<ScrollArea> area;
  };

  static void Press(int pointer, Vec2 screenPoint);
  static void Move(Grip& grip, Vec2 point);
  static void Release(const Grip& grip, Vec2 point);

  static inline bool blocked = false;
};

}  // namespace brakkovar
