// The kinds of thing that an item group puts on the road.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(EditItemType, PickupProp, RoadProp, Obstacle, Traffic, Other);

}  // namespace brakkovar
