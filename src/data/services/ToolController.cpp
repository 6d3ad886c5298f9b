/*
 * Counts the summons or upgrades that the player can pay for now, and places drops on a circle
 * around a point.
 */
#include "data/services/ToolController.h"

#include <cmath>

#include "data/codecs/IDTool.h"
#include "data/save/PlayerData.h"
#include "data/tables/ModelData.h"

namespace brakkovar {

int ToolController::GetTipCounnt(int modelId) {
  PlayerData& player = PlayerData::Instance();
  const ModelData& heroes = ModelData::Instance();
  if (IDTool::GetModelLevel(modelId) == 0) {
    return player.GetItemNumByName(heroes.GetZhaohuanCostType(modelId)) >= heroes.GetZhaohuanCost(modelId)
               ? 1
               : 0;
  }

  // Copies to spend from, so that counting leaves the save untouched.
  int coins = player.GetItemNum(ItemType::Coin);
  int jewels = player.GetItemNum(ItemType::Jewel);
  int count = 0;
  const int lastId = IDTool::GetModelId(IDTool::GetModelType(modelId), heroes.GetMaxLevel(modelId));
  for (int id = modelId + 1; id <= lastId; ++id) {
    const auto currency = TryParseEnum<ItemType>(heroes.GetUpgradeCostType(id));
    if (currency != ItemType::Coin && currency != ItemType::Jewel) continue;
    int& budget = currency == ItemType::Coin ? coins : jewels;
    const int cost = heroes.GetUpgradeCost(id);
    // Levels are bought in order, so the first one out of reach ends the count: 100 coins against
    // costs of 40, 50 and 30 give 2, with 10 left over.
    if (budget < cost) break;
    budget -= cost;
    ++count;
  }
  return count;
}

Vec3 ToolController::GetDropPosition(Vec3 origin, float radius, float angle) {
  // The angle comes in degrees; 0 points along x and 90 along y.
  const float radians = glm::radians(angle);
  return origin + Vec3(std::cos(radians), std::sin(radians), 0) * radius;
}

}  // namespace brakkovar
