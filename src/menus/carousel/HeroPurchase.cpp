/*
 * Looks up the cost of the next level on construction, then checks, charges and stores that one
 * step. Pay and Grant are separate so that a dialog can close itself between them.
 */
#include "menus/carousel/HeroPurchase.h"

#include "data/save/PlayerData.h"
#include "data/tables/ModelData.h"
#include "engine/core/Strings.h"

namespace brakkovar {

// The lookups read nextId, so it must stay declared ahead of the other two members.
HeroPurchase::HeroPurchase(int modelId)
    : nextId(modelId + 1),
      upgradeType(ModelData::Instance().GetUpgradeCostType(nextId)),
      upgradeCount(ModelData::Instance().GetUpgradeCost(nextId)) {}

bool HeroPurchase::CostsCoins() const {
  return upgradeType == EnumName(ItemType::Coin);
}

std::string HeroPurchase::IconName() const {
  return ToLower(upgradeType) + "_icon";
}

bool HeroPurchase::IsCharged() const {
  return CostsCoins() || upgradeType == EnumName(ItemType::Jewel);
}

// A cost type other than coin or jewel counts as affordable, and Pay then takes nothing.
bool HeroPurchase::IsAffordable() const {
  return !IsCharged() || PlayerData::Instance().GetItemNumByName(upgradeType) >= upgradeCount;
}

bool HeroPurchase::Pay() const {
  if (!IsAffordable()) return false;
  if (IsCharged()) PlayerData::Instance().ReduceItemNumByName(upgradeType, upgradeCount);
  return true;
}

void HeroPurchase::Grant() const {
  PlayerData::Instance().UpdateModelState(nextId);
}

bool HeroPurchase::Buy() const {
  if (!Pay()) return false;
  Grant();
  return true;
}

}  // namespace brakkovar
