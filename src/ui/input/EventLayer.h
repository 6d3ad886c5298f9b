// Which buttons take input. Every value but the first two stands for the render layer of one kind of screen.
#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/Node.h"

namespace brakkovar {

BRAK_ENUM(EventLayer, Nothing, EveryThing, UI, FirstDialog, SecondDialog, ThirdDialog, FourthDialog, Guide);

inline constexpr int kScreenLayer = 5;
inline constexpr int kScreenHeroLayer = 15;  // drawn under every tier
inline constexpr int kDialogHeroLayer = 16;  // drawn over the first two
inline constexpr int kGuideLayer = 17;

// Dialogs lie in tiers from 1 to 4, each with its render layer.
constexpr int TierLayer(int tier) {
  return 10 + tier;
}

// The sorting order of the backdrop behind a tier; that tier's dialogs have the 19 orders above it.
constexpr int TierBackdropOrder(int tier) {
  return 20 * tier;
}

}  // namespace brakkovar
