// The shop's offers in the order shown. What each one holds comes from the gift configuration.
#pragma once

#include "data/enums/ItemType.h"
#include "data/enums/PayType.h"
#include "data/tables/IData.h"

namespace brakkovar {

class ShopData : public DesignTable<ShopData> {
 public:
  PayType GetPayJsonType(int id) const { return Enum<PayType>("PayJsonType", id); }
  const std::string& GetGiftIcon(int id) const { return Text("GiftIcon", id); }

  int GetPayId(int id) const;
  std::string GetItemName(int id) const;
  const std::string& GetIconName(int id) const;
  int GetCount(int id) const;
  ItemType GetItemType(int id) const;
  float GetCost(int id) const;
  // The first row of that offer, or 0.
  int GetIndex(PayType payType) const;
};

}  // namespace brakkovar
