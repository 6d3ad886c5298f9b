// What a car can use in a race. The value is the prop's row in PropConfigData. The first three come from the
// player's stock, the others from prop boxes.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(PropType, SpeedUp = 11, FlyBmob, Shield, ShapeShift, Missile, BananaPeel, Mushroom, FireBall, Mine,
          Gloves, CuttleFish, GreenTurtleShell, RedTurtleShell, Lighting, SpeedAdd);

}  // namespace brakkovar
