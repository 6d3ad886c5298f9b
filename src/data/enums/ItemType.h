// What the player can own a count of. The save keeps the count under the member's name.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(ItemType, Coin = 1, Jewel, Strength, DoubleCoin, FlyBomb, ProtectShield, SpeedUp, ChangeToRobot,
          AddTime, Apple, Pear, Banana, Grape, Ginseng, Ganoderma, Magnet, ExtraPower, ColorEgg, Score);

}  // namespace brakkovar
