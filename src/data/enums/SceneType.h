// The two scenes. A member's name is also the scene's name.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(SceneType, UIScene, GameScene);

}  // namespace brakkovar
