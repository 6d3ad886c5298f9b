/*
 * Carries out the shared steps of the race tests: bringing a race to its start with a clear road,
 * forcing a finish or a time-out, and finding nodes, texts and cars. The helpers write to the
 * race's own singletons and then run frames so that the game reacts.
 */
#include "racescreens/RunningRace.h"

#include "data/tables/GameLevelData.h"
#include "engine/scene/World.h"
#include "race/cars/CarMove.h"
#include "race/control/CarManager.h"
#include "race/items/CreatePropManager.h"
#include "race/items/ItemBase.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

void RunningRace::Start(GameLevelModel mode, std::string_view setUp) {
  int level = 1;
  if (mode == GameLevelModel::WuJing) {
    game.Run(R"(set GameMode "WuJin")");
  } else {
    while (GameLevelData::Instance().GetGameLevelModel(level) != EnumName(mode)) ++level;
  }
  game.Run(fmt::format("set CurrentChallengeLevel 20; set SelectedLevel {}", level));
  // Runs after the defaults above, so a test can override them, and before "go", so the race
  // starts with its values.
  game.Run(setUp);
  game.Run("go");

  // Switching off the creator stops new items; the loop then hides those already laid.
  CreatePropManager::Instance()->SetEnabled(false);
  for (const Ref<ItemBase>& item : World::Get().Scene().GetComponentsInChildren<ItemBase>()) {
    item->GetNode().SetActive(false);
  }
}

void RunningRace::CrossTheLine(CarMove& car) {
  car.moveLen = CarManager::Instance()->totalPathLen;
  game.RunFrames(2);
}

void RunningRace::RunOutOfTime() {
  CarManager::Instance()->playerUseTime = CarManager::Instance()->totalUseTime;
  game.Wait(1.5);
}

Node& RunningRace::At(std::string_view path) {
  const Node& rig = *World::Get().Scene().Find("CameraRig");
  // The canvases are searched in this order and the first match wins.
  for (const char* canvas : {"UICanvas", "FirstCanvas", "SecondCanvas"}) {
    if (const Ref<Node> node = rig.Find(canvas)->Find(path)) return *node;
  }
  return *rig.Find("ThirdCanvas")->Find(path);
}

std::string RunningRace::TextAt(std::string_view path) {
  return At(path).GetComponent<GlyphonTextMesh>()->Text();
}

CarMove& RunningRace::Car(int index) {
  // A wrong index throws instead of reading past the list. A negative one becomes a huge number
  // and throws too.
  return *CarManager::Instance()->carMoveList.at(static_cast<std::size_t>(index));
}

}  // namespace brakkovar
