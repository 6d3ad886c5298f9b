/*
 * Streams items along the road in small passes. A group's rows wait in itemContentList, move to
 * usingItemContentList when their items are spawned from the pool, and are dropped when the player
 * has left them behind. Each group also has a container node in groupList, the parent of its
 * items, which goes once it is empty and no row waits for it. Distances are measured along the
 * path and compared with the player's moveLen.
 */
#include "race/items/CreatePropManager.h"

#include <algorithm>

#include "data/save/PlayerData.h"
#include "data/tables/GameLevelData.h"
#include "data/tables/WuJingConfigData.h"
#include "engine/core/Log.h"
#include "engine/scene/Pool.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerCarControl.h"
#include "race/items/ItemOtherInfo.h"
#include "race/items/NormalCarItem.h"
#include "race/road/RoadPathManager.h"

namespace brakkovar {

namespace {

// A pass is small and rare, so that streaming never costs a whole frame.
constexpr int kFramesPerPass = 6;
constexpr int kItemsPerPass = 11;

// Distances from the player.
constexpr float kLayAhead = 1000;
// Less than kLayAhead, so that a group's rows are normally queued before its first item is due.
constexpr float kPlaceAhead = 900;
constexpr float kKeepBehind = 200;
constexpr float kInsertAhead = 100;
constexpr float kInsertGap = 200;

constexpr std::size_t kGroupsKept = 2;

}  // namespace

BRAK_COMPONENT(CreatePropManager);

void CreatePropManager::Describe(Fields& fields) {
  BRAK_FIELDS(fields, runState, curLevel, isWuJingModel, itemGroupIDList, idListIndex, insertId);
}

void CreatePropManager::OnStart() {
  playerCarMove = PlayerCarControl::Instance()->carMove;
  if (runState == State::Run) {
    isWuJingModel = PlayerData::Instance().IsWuJinGameMode();
    curLevel = PlayerData::Instance().GetSelectedLevel();
  }
  // TestList races the itemGroupIDList that came with the fields.
  if (runState == State::TestList) return;
  const bool isEndless = runState == State::Run ? isWuJingModel : runState == State::TestWujing;
  itemGroupIDList = isEndless ? WuJingConfigData::Instance().GetIDList()
                              : GameLevelData::Instance().GetGroupIDList(curLevel);
}

void CreatePropManager::UpdateCheckItem() {
  // The counter starts at 0, so the first frame runs a pass and then every sixth one does.
  const bool isDue = updateCheckCount == 0;
  updateCheckCount = (updateCheckCount + 1) % kFramesPerPass;
  if (!isDue) return;
  // The order lets rows laid in this pass be placed in it too, and checks containers after their
  // items have been taken back.
  CreateGroup();
  CreateItem();
  RecycleItem();
  RecycleGroup();
}

// The first group of the list is raced once; the others follow in turn, over and over.
void CreatePropManager::CreateGroup() {
  // At most one group is laid in a pass. If the groups reach 1500, nothing is added while the
  // player is at 500 or less; beyond that the next one is laid.
  if (!groupList.empty() && propGroupTotalLen >= playerCarMove->moveLen + kLayAhead) return;
  if (idListIndex >= std::ssize(itemGroupIDList)) idListIndex = 1;
  const std::string& id = itemGroupIDList.at(static_cast<std::size_t>(idListIndex));
  if (isWuJingModel) Log::Info("wujin index {} id {}", idListIndex, id);
  ++idListIndex;
  AddToItemContentListByID(std::stoi(id));
}

void CreatePropManager::AddToItemContentListByID(int id) {
  // The group starts where the last one ended, so the total may grow only after this call.
  const std::vector<ItemContentStru> rows = LayGroup(id, propGroupTotalLen);
  itemContentList.insert(itemContentList.end(), rows.begin(), rows.end());
  propGroupTotalLen += ItemGroupData::GetGroupLen(rows);
}

void CreatePropManager::InsertGruop() {
  const float moveLen = playerCarMove->moveLen;
  // A second call within 200 of the last insertion is dropped: after one at 300, the next works
  // from 500 on. Zero means that none has been made yet.
  if (preInsertGroupLen > 0 && moveLen - preInsertGroupLen < kInsertGap) return;
  preInsertGroupLen = moveLen;
  // The rows go to the front because CreateItem looks only at the head of the queue, and at the
  // back they would wait behind far rows. propGroupTotalLen is left alone, so the regular groups
  // keep their places.
  for (const ItemContentStru& row : LayGroup(insertId, moveLen + kInsertAhead)) {
    itemContentList.push_front(row);
  }
}

std::vector<ItemContentStru> CreatePropManager::LayGroup(int id, float startLen) {
  const Ref<Node> container = groupList.emplace_back(GetNode().CreateChild(std::to_string(id)));
  std::vector<ItemContentStru> rows = ItemGroupData::Instance().GetContentList(id);
  for (ItemContentStru& row : rows) {
    row.parent = container;
    // Turns the row's place within its group into a distance along the road: a start of 1200 and a
    // z of 35 give 1235.
    row.pathZ = startLen + row.pos.z;
  }
  return rows;
}

void CreatePropManager::CreateItem() {
  const float horizon = playerCarMove->moveLen + kPlaceAhead;
  for (int placed = 0; placed < kItemsPerPass; ++placed) {
    // Stops at the first row beyond the horizon, so any row behind it waits as well, however near
    // it is.
    if (itemContentList.empty() || itemContentList.front().pathZ > horizon) return;
    // The row is moved before it is placed, because PlaceItem writes the spawned node and isCar
    // into it and RecycleItem needs both.
    ItemContentStru& row = usingItemContentList.emplace_back(std::move(itemContentList.front()));
    itemContentList.pop_front();
    PlaceItem(row);
  }
}

void CreatePropManager::PlaceItem(ItemContentStru& row) const {
  row.selfTrans = ItemPool().Spawn(row.prefabName, *row.parent);
  Node& item = *row.selfTrans;
  RoadPathManager::Instance()->Place(item, row.pathZ, row.pos.x);
  ItemOtherInfo::Instance().SetOtherInfoOfTrans(item, row.otherInfo);
  // Init comes last because it activates the item, which by then has its place and settings. Every
  // prefab named in a group must carry an ItemBase.
  item.GetComponent<ItemBase>()->Init();

  const Ref<NormalCarItem> traffic = item.GetComponent<NormalCarItem>();
  row.isCar = static_cast<bool>(traffic);
  if (traffic) traffic->InitNormalCarPos(row.pathZ, row.pos.x);
}

void CreatePropManager::RecycleItem() {
  // The predicate does the work as well: TakeBack returns the item to the pool, and its true drops
  // the row.
  std::erase_if(usingItemContentList, [this](const ItemContentStru& row) { return TakeBack(row); });
}

bool CreatePropManager::TakeBack(const ItemContentStru& row) const {
  if (!row.selfTrans) {
    Log::Error(" some where destroy object");
    return true;
  }
  const Ref<CarMove> car = row.isCar ? row.selfTrans->GetComponent<CarMove>() : nullptr;
  // Traffic is judged by how far it has driven itself, other items by where they were laid. With
  // the player at 1000, an item at 800 stays and one at 790 goes.
  if (playerCarMove->moveLen - kKeepBehind <= (car ? car->moveLen : row.pathZ)) return false;
  if (car) car->isRunning = false;
  ItemPool().Return(*row.selfTrans);
  return true;
}

void CreatePropManager::RecycleGroup() {
  if (groupList.size() <= kGroupsKept) return;
  const Ref<Node> oldest = groupList.front();
  // A container is also empty before its first item has been placed.
  const bool isAwaited =
      std::ranges::find(itemContentList, oldest, &ItemContentStru::parent) != itemContentList.end();
  // Only the oldest container is looked at, so one still in use holds back those after it.
  if (oldest->ChildCount() > 0 || isAwaited) return;
  oldest->Destroy();
  groupList.pop_front();
}

}  // namespace brakkovar
