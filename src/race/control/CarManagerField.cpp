/*
 * Chooses who races and puts the cars on the track. The mode and opponents come from the save and
 * the level tables, or, in an endless run, from one model of each hero type at the player's model
 * level. Each car then gets a kart and a robot model from the pool, which are wired into its
 * movement and prop components.
 */
#include <iterator>

#include "data/save/PlayerData.h"
#include "data/tables/GameLevelData.h"
#include "data/tables/LevelData.h"
#include "data/tables/ModelData.h"
#include "engine/scene/Pool.h"
#include "race/anim/AnimatorManager.h"
#include "race/anim/MechaAnimatorManager.h"
#include "race/cars/CarMove.h"
#include "race/cars/Hero.h"
#include "race/cars/OpponenetCarControl.h"
#include "race/cars/PlayerCarControl.h"
#include "race/control/CarManager.h"
#include "race/props/PropControl.h"

namespace brakkovar {

namespace {

// Sideways start offset by slot; a duel's single rival takes index 2, so 9.
constexpr float kSlotOffsets[] = {-18, -9, 9, 18};
constexpr std::size_t kDuelSlot = 2;

Node& SpawnModel(const std::string& asset, Node& car) {
  Node& model = *Pool::Named("CharactersPool").Spawn(asset, car);
  model.SetLocalPosition(CarManager::carBackOffset);
  model.SetLocalRotation(kNoRotation);
  model.SetLocalScale(1);
  return model;
}

}  // namespace

void CarManager::ReadRaceSettings() {
  PlayerData& save = PlayerData::Instance();
  playerCarID = save.GetSelectedModel();

  if (save.IsWuJinGameMode()) {
    gameLevelModel = GameLevelModel::WuJing;
    opponnetCarIDList.clear();
    for (int type = 1; type <= kHeroCount; ++type) {
      opponnetCarIDList.push_back(IDTool::GetModelId(type, IDTool::GetModelLevel(playerCarID)));
    }
    // Leaving here keeps curLevel and both catch-up distances at the values they already have.
    return;
  }

  curLevel = save.GetSelectedLevel();
  gameLevelModel = ParseEnum<GameLevelModel>(GameLevelData::Instance().GetGameLevelModel(curLevel));
  opponnetCarIDList = GameLevelData::Instance().GetOpponentList(curLevel);
  aheadSpeedDownDis = LevelData::Instance().GetAheadDis(curLevel);
  lastSpeedUpDis = LevelData::Instance().GetLastDis(curLevel);
}

void CarManager::BuildCars() {
  // The player must be built first, because carMoveList promises that order.
  playerCarMove = BuildCar(*playerCarTrans, playerCarID, true);
  playerCarTrans->GetComponent<PlayerCarControl>()->Init();

  // Slots that get no car below stay hidden.
  for (const Ref<Node>& slot : opponentCarTrans) slot->SetActive(false);

  const bool isDuel = gameLevelModel == GameLevelModel::DualMeet;
  std::size_t slot = isDuel ? kDuelSlot : 0;
  for (const int modelId : opponnetCarIDList) {
    // The player's own hero is skipped without using up a slot, so the row has no gap.
    if (HeroOf(modelId) == HeroOf(playerCarID)) continue;
    Node& car = *opponentCarTrans.at(slot);
    car.SetActive(true);
    BuildCar(car, modelId, false).xOffset = kSlotOffsets[slot];
    car.GetComponent<OpponenetCarControl>()->Init();
    // A duel stops after one rival, other modes after the fourth slot, however long the ID list
    // is.
    if (isDuel || ++slot == std::size(kSlotOffsets)) break;
  }
}

CarMove& CarManager::BuildCar(Node& car, int modelId, bool isPlayer) {
  car.SetLocalScale(1);
  Node& kart = SpawnModel(ModelData::Instance().GetPrefabName(modelId), car);
  Node& robot = SpawnModel(ModelData::Instance().GetMechaPrefabName(modelId), car);
  robot.SetActive(false);

  CarMove& carMove = *car.GetComponent<CarMove>();
  carMove.isPlayer = isPlayer;
  carMove.SetDataById(modelId);
  carMove.carTransform = kart;
  carMove.mechaAnimManager = robot.GetComponentInChildren<MechaAnimatorManager>();
  carMove.animManager = kart.GetComponentInChildren<AnimatorManager>();
  // A kart model may come without an animator, so users of animManager have to check it.
  if (carMove.animManager) {
    carMove.animManager->Init();
    carMove.animManager->Setting();
  }

  PropControl& props = *car.GetComponent<PropControl>();
  props.carTrans = kart;
  props.shapeShiftTrans = robot;

  // Both lists grow together, so one index means the same car in each.
  carMoveList.emplace_back(carMove);
  propConList.emplace_back(props);
  return carMove;
}

}  // namespace brakkovar
