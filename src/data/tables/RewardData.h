// What each reward id stands for.
#pragma once

#include "data/enums/ItemType.h"
#include "data/tables/IData.h"

namespace brakkovar {

// Supplies the name, item type and icon behind a Reward's id, so a Reward itself need carry only
// id and count.
class RewardData : public DesignTable<RewardData> {
 public:
  const std::string& GetName(int id) const { return Text("Name", id); }
  ItemType GetItemType(int id) const { return Enum<ItemType>("ItemType", id); }
  const std::string& GetIconName(int id) const { return Text("IconName", id); }
};

}  // namespace brakkovar
