// The streamer: lays item groups end to end along the road, sets their items out shortly before the
// player reaches them, and takes them back shortly after.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/tables/ItemGroupData.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class CarMove;

class CreatePropManager : public Component, public SceneInstance<CreatePropManager> {
 public:
  // Where the list of groups comes from.
  BRAK_NESTED_ENUM(State, Run, TestList, TestLevel, TestWujing);

  // Lays the bonus group just ahead of the player, unless that was done a moment ago.
  void InsertGruop();

  // The items that are on the road now.
  const std::vector<ItemContentStru>& PlacedItems() const { return usingItemContentList; }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { PublishInstance(); }
  void OnStart() override;
  void OnFrame() override { UpdateCheckItem(); }

  void UpdateCheckItem();
  void CreateGroup();
  void AddToItemContentListByID(int id);
  std::vector<ItemContentStru> LayGroup(int id, float startLen);
  void CreateItem();
  void PlaceItem(ItemContentStru& row) const;
  void RecycleItem();
  bool TakeBack(const ItemContentStru& row) const;
  void RecycleGroup();

  State runState = State::Run;
  int curLevel = 1;
  bool isWuJingModel = false;
  std::vector<std::string> itemGroupIDList;
  int idListIndex = 0;
  int insertId = 5000;

  std::deque<ItemContentStru> itemContentList;  // waiting to be placed
  std::vector<ItemContentStru> usingItemContentList;
  std::deque<Ref<Node>> groupList;
  Ref<CarMove> playerCarMove;
  int updateCheckCount = 0;
  float propGroupTotalLen = 0;
  float preInsertGroupLen = 0;
};

}  // namespace brakkovar
