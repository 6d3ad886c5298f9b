// The lucky wheel's disc with its prizes, and the pointer that its pegs flick aside.
#pragma once

#include "activities/draws/WheelDraw.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class WheelDisc : public Component {
 public:
  static constexpr float perAwardAngle = 360.0F / WheelDraw::kSlotCount;

  // The angle at which the pointer is on that slot.
  static float AngleOf(int slot) { return perAwardAngle * static_cast<float>(slot); }

  void AddPrizes();
  float Angle() const { return angle; }
  void SetAngle(float degrees);

  void Describe(Fields& fields) override;

 private:
  Ref<Node> pointer;
  float angle = 0;
};

}  // namespace brakkovar
