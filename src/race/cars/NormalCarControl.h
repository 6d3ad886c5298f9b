// Marks a traffic car.
#pragma once

#include "engine/scene/Component.h"
#include "race/cars/CarMove.h"

namespace brakkovar {

class NormalCarControl : public Component {
 public:
  Ref<CarMove> carMove;

 private:
  void OnEnable() override;
};

}  // namespace brakkovar
