// Keeps a car's shadow or tyre mark on the road, and hides it while the car is in the air.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class CarMove;

class RoadMark : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnLateFrame() override;

  float height = 0;  // above the road, wherever the node was put
  Ref<CarMove> car;  // none in the menus
};

}  // namespace brakkovar
