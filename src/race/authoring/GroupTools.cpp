/*
 * Fills a group node with a random block of cars and moves those cars in or out of the group.
 * GroupCar draws a name, finds the "ItemPool" node and has its ItemPrefabsCollection instantiate
 * the asset. The cars are remembered in itemList, which the later moves rely on.
 */
#include "race/authoring/GroupTools.h"

#include <iterator>

#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace brakkovar {

namespace {

// Each name must match an asset of the pool, or drawing it ends the block early.
constexpr std::string_view kCarNames[] = {"NormalCar1",    "NormalCar2",    "NormalCar3",
                                          "NormalCar4",    "NormalCar5",    "NormalNPCCar1",
                                          "NormalNPCCar2", "NormalNPCCar3", "NormalNPCCar4"};
constexpr int kLanesToEachSide = 2;
constexpr int kMostCarsInRow = 3;
constexpr float kEmptyLaneChance = 0.7F;

}  // namespace

BRAK_COMPONENT(GroupItem);
BRAK_COMPONENT(ItemPrefabsCollection);
BRAK_COMPONENT(GroupCar);

Ref<Node> ItemPrefabsCollection::getItemTransformByName(std::string_view name) const {
  const Pool& pool = *GetComponent<Pool>();
  for (const std::string& asset : pool.AssetNames()) {
    if (asset != name) continue;
    try {
      return Instantiate(pool.PathOf(asset));
    } catch (const AssetError&) {
      // The search goes on after a failed load, and ends with an empty Ref if no other entry
      // matches.
      Log::Warning("error in  {}", asset);
    }
  }
  return {};
}

void GroupCar::Describe(Fields& fields) {
  BRAK_FIELDS(fields, isExecute, carCount, colCount, lenZ, lenX);
}

void GroupCar::OnFrame() {
  // The flag is cleared before the call, so one request throws one block.
  if (std::exchange(isExecute, false)) CreateRandItem();
}

void GroupCar::CreateRandItem() {
  itemList.clear();
  // Cars already moved out of the group are no longer children, so they stay.
  for (const Ref<Node>& child : GetNode().Children()) child->DestroyNow();

  for (int row = 0; row < colCount; ++row) {
    int inRow = 0;
    for (int lane = -kLanesToEachSide; lane <= kLanesToEachSide; ++lane) {
      const bool isTaken = Random::Value() > kEmptyLaneChance;
      // Rows fill in order, so once carCount is reached the later rows stay empty.
      if (!isTaken || inRow == kMostCarsInRow || std::ssize(itemList) >= carCount) continue;
      const Ref<Node> car = GetRandItem();
      // Gives up the whole block, but keeps the cars placed so far.
      if (!car) return;
      car->SetParent(GetNode());
      // Relative to the group, hence after SetParent. With the defaults, lane -2 in row 1 lies at
      // (-14, 0, 10).
      car->SetLocalPosition(Vec3(lane, 0, row) * Vec3(lenX, 0, lenZ));
      itemList.push_back(car);
      ++inRow;
    }
  }
}

Ref<Node> GroupCar::GetRandItem() const {
  const std::string_view name = kCarNames[Random::Range(0, static_cast<int>(std::size(kCarNames)))];
  const Ref<Node> pool = World::Get().Find("ItemPool");
  if (pool) return pool->GetComponent<ItemPrefabsCollection>()->getItemTransformByName(name);
  Log::Error("no PrefabsCollection here, please new one ");
  return {};
}

void GroupCar::MoveItemsUnder(Node& parent) {
  for (const Ref<Node>& car : itemList) {
    if (car) car->SetParent(parent, Keep::WorldTransform);
  }
}

}  // namespace brakkovar
