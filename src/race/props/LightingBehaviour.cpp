/*
 * Lifts the bolt to a local height of 15 at constant speed in half a second, then returns it to
 * the pool.
 */
#include "race/props/LightingBehaviour.h"

#include "engine/tween/Tween.h"

namespace brakkovar {

BRAK_COMPONENT(LightingBehaviour);

void LightingBehaviour::Show() {
  constexpr int kAxisY = 1;
  constexpr float kHeight = 15;
  constexpr float kRiseSeconds = 0.5F;
  Tween::LocalMoveAxisTo(GetNode(), kAxisY, kHeight, kRiseSeconds).Ease(Ease::Linear).OnComplete([this] {
    Recycle();
  });
}

}  // namespace brakkovar
