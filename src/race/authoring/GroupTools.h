// The components with which item groups are laid out.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

// Marks a node whose children are an item group.
class GroupItem : public Component {};

// Beside the item pool: makes copies of its assets that the pool knows nothing of.
class ItemPrefabsCollection : public Component {
 public:
  Ref<Node> getItemTransformByName(std::string_view name) const;
};

// Throws a random block of traffic cars, as its children.
class GroupCar : public Component {
 public:
  void CreateRandItem();
  Ref<Node> GetRandItem() const;
  void PutItemInGroup() { MoveItemsUnder(GetNode()); }
  void PutItemOutGroup() { MoveItemsUnder(*GetNode().Parent()); }

  void Describe(Fields& fields) override;

  bool isExecute = false;  // throws a new block in the next frame
  int carCount = 2;        // the most cars in a block
  int colCount = 3;        // its rows
  float lenZ = 10;
  float lenX = 7;
  std::vector<Ref<Node>> itemList;

 private:
  void OnFrame() override;
  void MoveItemsUnder(Node& parent);
};

}  // namespace brakkovar
