/*
 * Spawns an effect from a pool, places it and leaves the rest to a routine that plays it, waits
 * and returns it. particleCount covers the time from spawn to return, including any delay before
 * playing, and serves as the limit on the Low tier.
 */
#include "race/effects/SceneParticleController.h"

#include "data/services/QualitySetting.h"
#include "engine/core/Time.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Pool.h"

namespace brakkovar {

namespace {

constexpr int kMostOnLowQuality = 12;
constexpr float kEffectSeconds = 2;

Pool& EffectPool() {
  return Pool::Named("SceneParticlePool");
}

}  // namespace

BRAK_COMPONENT(SceneParticleController);

void SceneParticleController::PlayParticle(std::string_view particeName, Vec3 pos, Ref<Node> parentTran,
                                           float delay) {
  // The test is made before counting, so with 12 running a thirteenth still starts and the next is
  // refused.
  if (QualitySetting::deviceQualityLevel == DeviceQualityLevel::Low && particleCount > kMostOnLowQuality) {
    return;
  }
  const Ref<Node> effect = EffectPool().Spawn(particeName, parentTran ? *parentTran : GetNode());
  // Leaves before the count goes up, because no routine would bring it down again.
  if (!effect) return;
  effect->SetPosition(pos);
  ++particleCount;
  StartRoutine(PlayAndReturn(effect, delay));
}

Routine SceneParticleController::PlayAndReturn(Ref<Node> effect, float delay) {
  if (delay > 0) co_await Seconds(delay);
  if (const Ref<ParticleSystem> system = effect->GetComponent<ParticleSystem>()) system->Play();

  // An effect on a traffic car that is put away goes at once, or it would show again when the car is reused.
  const double end = Time::Now() + delay + kEffectSeconds;
  while (Time::Now() < end && effect->IsActiveInScene()) co_await NextFrame();
  EffectPool().Return(*effect);
  // Matches the increment in PlayParticle; a new early exit from this routine must lower the count
  // too.
  --particleCount;
}

}  // namespace brakkovar
