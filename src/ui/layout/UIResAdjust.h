// Moves things towards the screen's edges by as much as the screen is wider or taller than the 800 x 480
// layout. A factor of -1 follows the left or bottom edge, and 1 the right or top. The margins are measured
// once.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace brakkovar {

class UIResAdjust : public Component {
 public:
  static void CalculateAdjust();
  static Vec3 Adjust(Vec3 v, float xx, float yy);
  static float AdjustX(float v) { return Adjust(kZero, v, 0).x; }
  static float AdjustY(float v) { return Adjust(kZero, 0, v).y; }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { CheckResolution(); }
  void CheckResolution();

  static inline std::optional<Vec2> margins;

  float alignX = 0;
  float alignY = 0;
};

}  // namespace brakkovar
