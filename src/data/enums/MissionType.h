// What a level mission counts.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(MissionType, LimitTime, Ranking, Coin, Crash, Item, BeHitByItem, SpeedUp, CrashCar);

}  // namespace brakkovar
