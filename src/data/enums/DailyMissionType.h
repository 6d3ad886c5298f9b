// What a daily mission counts: props used, endless runs or level races.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(DailyMissionType, UseProp, ClassModel, LevelModel);

}  // namespace brakkovar
