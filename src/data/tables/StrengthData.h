// The three stamina purchases.
#pragma once

#include "data/enums/ItemType.h"
#include "data/tables/IData.h"

namespace brakkovar {

class StrengthData : public DesignTable<StrengthData> {
 public:
  int GetCostCount(int id) const { return Int("CostCount", id); }
  int GetCount(int id) const { return Int("Count", id); }
  // The icon of the price's currency.
  const std::string& GetTypeName(int id) const { return Text("TypeName", id); }
  // The price's currency.
  ItemType GetItemType(int id) const { return Enum<ItemType>("ItemType", id); }
};

}  // namespace brakkovar
