// What is heard and seen when a reward is claimed.
#pragma once

namespace brakkovar {

class ParticleSystem;

void PlayCashSound();
// Switches the effect's node on, and plays it.
void ShowEffect(ParticleSystem& effect);

}  // namespace brakkovar
