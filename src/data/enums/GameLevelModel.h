// The race modes: for a place, a duel, elimination, against the clock, and endless.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(GameLevelModel, Rank, DualMeet, Weedout, LimitTime, WuJing);

}  // namespace brakkovar
