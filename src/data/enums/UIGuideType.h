// The steps of the tutorial. The save keeps a flag under each member's name.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(UIGuideType, LevelInfoGuide = 1, MainInterfaceUpgradeGuide, MainInterfaceStartGameGuide,
          CharaterDetailGuide, GameRebornGuide, GameEndingScoreNextGuide, GameEndingScoreCloseGuide,
          GamePlayerUILeftGuide, GamePlayerUIRightGuide, GamePlayerUIUseCurPropGuide,
          GamePlayerUIUseFlyBmobGuide, GamePlayerUIUseSpeedupGuide, GamePlayerUIShowTextGuide, LeftRoleGuide);

}  // namespace brakkovar
