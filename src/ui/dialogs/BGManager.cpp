/*
 * Spawns the menu's picture inactive from the dialog pool when the component starts, then shows
 * it; Show and Hide work only after that.
 */
#include "ui/dialogs/BGManager.h"

#include "engine/scene/Pool.h"

namespace brakkovar {

BRAK_COMPONENT(BGManager);

void BGManager::InitBG() {
  tranMainBg = CreateBg("MainBg");
  Show();
}

Node& BGManager::CreateBg(std::string_view asset) {
  Node& background = *Pool::Named("UIModulesPool").Spawn(asset, GetNode());
  background.SetActive(false);
  return background;
}

}  // namespace brakkovar
