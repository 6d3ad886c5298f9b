// An opponent's driver. All it decides is when to change lane: for a car in its way, and now and then.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class CarMove;

class OpponenetCarControl : public Component {
 public:
  void Init();
  void ChangeOffsetRand();
  void Describe(Fields& fields) override;

 private:
  void OnStep() override;

  bool IsCarAhead() const;
  Routine Wander();

  bool isDebug = false;
  Ref<CarMove> carMove;
  int checkForwarCount = 0;
};

}  // namespace brakkovar
