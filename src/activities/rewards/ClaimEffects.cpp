#include "activities/rewards/ClaimEffects.h"

#include "data/services/AudioManger.h"
#include "engine/render/particles/ParticleSystem.h"

namespace brakkovar {

void PlayCashSound() {
  AudioManger::Instance().PlaySound(AudioManger::SoundName::CashMachine);
}

void ShowEffect(ParticleSystem& effect) {
  effect.GetNode().SetActive(true);
  effect.Play();
}

}  // namespace brakkovar
