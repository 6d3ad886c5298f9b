// One bomb of a salvo: a straight flight of a second, then a wide blast. A pause does not hold it.
#pragma once

#include "race/props/BehaviourBase.h"

namespace brakkovar {

class FlyBmobBehaviour : public BehaviourBase {
 public:
  void Launch(Vec3 start, Vec3 end);

 private:
  void OnStep() override;
  void Explode();

  bool isFlying = false;
  Vec3 startPos = kZero;
  Vec3 endPos = kZero;
  double startTime = 0;
};

}  // namespace brakkovar
