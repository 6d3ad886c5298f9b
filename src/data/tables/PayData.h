// The pay points, under their PayType.
#pragma once

#include "data/enums/PayType.h"
#include "data/tables/IData.h"

namespace brakkovar {

class PayData : public DesignTable<PayData> {
 public:
  int GetPayCode(TableRow id) const { return Int("PayCode", id); }
  const std::string& GetDesc(TableRow id) const { return Text("Desc", id); }
  PayType GetPayType(TableRow id) const { return Enum<PayType>("PayType", id); }
  const std::string& GetPayTypeStr(TableRow id) const { return Text("PayType", id); }
  const std::string& GetPayBtName(TableRow id) const { return Text("BuyBtName", id); }

  // The store's price; 0 while none is known.
  float GetCost(TableRow id) const;
};

}  // namespace brakkovar
