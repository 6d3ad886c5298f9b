/*
 * Waits half a second after each enabling, then, if the conditions hold, swells the node back and
 * forth until it is disabled.
 */
#include "ui/widgets/BreathingEffect.h"

#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "engine/tween/Tween.h"

namespace brakkovar {

BRAK_COMPONENT(BreathingEffect);

void BreathingEffect::Describe(Fields& fields) {
  BRAK_FIELDS(fields, ScaleValue, ScaleDuration);
}

void BreathingEffect::OnDisable() {
  StopAllRoutines();
  Tween::Kill(GetNode());
}

Routine BreathingEffect::Breathe() {
  constexpr float kDelay = 0.5F;
  co_await Seconds(kDelay);
  if (PlatformSetting::CurrentPayVersion() == PayVersionItemType::RovoRi ||
      !PlayerData::Instance().GetPlayBreathingEffectState()) {
    co_return;
  }
  // A killed tween leaves the node at whatever scale it had reached, so each pulse starts from the
  // original.
  GetNode().SetLocalScale(originalScale);
  Tween::ScaleTo(GetNode(), originalScale + ScaleValue, ScaleDuration)
      .Ease(Ease::Linear)
      .Loops(Tween::kForever, Loop::Yoyo);
}

}  // namespace brakkovar
