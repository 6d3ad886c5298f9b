#include "ui/dialogs/BGManager.h"

#include "engine/scene/Pool.h"

namespace brakkovar {

BRAK_COMPONENT(BGManager);

void BGManager::InitBG() {
  tranMainBg = Pool::Named("UIModulesPool").Spawn("MainBg", GetNode());
}

}  // namespace brakkovar
