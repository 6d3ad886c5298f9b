// Two small calculations that several screens share.
#pragma once

#include "engine/core/Math.h"

namespace brakkovar {

class ToolController {
 public:
  // The number on a hero's badge: how many upgrades in a row the player can pay for, or 1 for a locked hero
  // that the player can afford.
  static int GetTipCounnt(int modelId);
  // The point on a circle in the plane of the screen; the angle is in degrees.
  static Vec3 GetDropPosition(Vec3 origin, float radius, float angle);
};

}  // namespace brakkovar
