// What is heard and seen when a reward is claimed.
#pragma once

namespace brakkovar {

class Node;
class ParticleSystem;

void PlayCashSound();
// Switches the effect's node on, and plays it.
void ShowEffect(ParticleSystem& effect);
// Lays a row's effects over the dialog, where the row is now: its list would clip them, and it may slide
// away.
void LiftEffects(Node& effects, const Node& row);

}  // namespace brakkovar
