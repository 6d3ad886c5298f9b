// The five heroes, for the rules that treat them differently.
#pragma once

#include "data/codecs/IDTool.h"

namespace brakkovar {

enum class Hero { Merrin = 1, Sweval, Brusko, Flovan, Pettin };

inline constexpr int kHeroCount = 5;

inline Hero HeroOf(int modelId) {
  return static_cast<Hero>(IDTool::GetModelType(modelId));
}

}  // namespace brakkovar
