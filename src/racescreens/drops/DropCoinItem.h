// A coin that hops aside, flies to the HUD's coin counter and goes back to its pool.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class Tween;

class DropCoinItem : public Component {
 public:
  void ShowOneAndMoveToBar();
  void Show(Vec3 offsetPos);
  // Hops up to `range` in any direction.
  void ShowExplode(float range);

 private:
  void Fly(Vec3 hop, float hopSeconds, const Tween& toCounter);
  void Recycle();
};

}  // namespace brakkovar
