/*
 * Small helpers for the sound and particles of a claim, shared by the reward dialogs.
 */
#include "activities/rewards/ClaimEffects.h"

#include "data/services/AudioManger.h"
#include "engine/render/particles/ParticleSystem.h"
#include "ui/dialogs/UIBoxBase.h"

namespace brakkovar {

void PlayCashSound() {
  AudioManger::Instance().PlaySound(AudioManger::SoundName::CashMachine);
}

void ShowEffect(ParticleSystem& effect) {
  effect.GetNode().SetActive(true);
  effect.Play();
}

void LiftEffects(Node& effects, const Node& row) {
  effects.SetParent(row.GetComponentInParents<UIBoxBase>()->GetNode());
  // Set after the change of parent, so that the effects end up at the row's place whatever the
  // move did.
  effects.SetPosition(row.Position());
}

}  // namespace brakkovar
