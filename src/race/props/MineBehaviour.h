// A mine that rises out of sight above its car and comes down on the road ahead of it.
#pragma once

#include "race/props/BehaviourBase.h"

namespace brakkovar {

class MineBehaviour : public BehaviourBase {
 public:
  void Launch(float pathLen, float offset, CarMove& followed);

 private:
  void OnStep() override;
  void ShowModel(bool shown);
  void Explode(float roadHeight);
  bool ShakesCamera() const;

  Ref<CarMove> targetCarMove;
  float xOffset = 0;
  float maxHeight = 0;
  bool isFlying = false;
  bool isFlyingUp = false;
};

}  // namespace brakkovar
