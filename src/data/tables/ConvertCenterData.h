// The recipes of the convert centre.
#pragma once

#include "data/enums/ItemType.h"
#include "data/tables/IData.h"

namespace brakkovar {

// Each getter reads one cell of a recipe's row: the target and its look, the material and its
// look, and how much material is needed. A missing name or icon reads as empty text, a missing
// count or type throws.
class ConvertCenterData : public DesignTable<ConvertCenterData> {
 public:
  ItemType GetItemType(int id) const { return Enum<ItemType>("TargetItemType", id); }
  // The column ItemType is read here, while GetItemType reads TargetItemType.
  ItemType GetFruitItemType(int id) const { return Enum<ItemType>("ItemType", id); }
  const std::string& GetTargetName(int id) const { return Text("TargetName", id); }
  const std::string& GetTargetIcon(int id) const { return Text("TargetIcon", id); }
  const std::string& GetMaterialName(int id) const { return Text("MaterialName", id); }
  const std::string& GetMaterialIcon(int id) const { return Text("MaterialIcon", id); }
  int GetMaterialCount(int id) const { return Int("MaterialCount", id); }
  const std::string& GetDescription(int id) const { return Text("Description", id); }
};

}  // namespace brakkovar
