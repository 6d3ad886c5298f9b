// Enlarges the sprite on its node, if need be, until it covers a screen of any shape.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class ScreenCover : public Component {
 public:
  // The scale at which something of that size covers the screen; never below 1.
  static float ScaleFor(Vec2 size);

 private:
  void OnCreate() override;
};

}  // namespace brakkovar
