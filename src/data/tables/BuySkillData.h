// What a stock prop costs when it is bought during a race, under its ItemType.
#pragma once

#include "data/tables/IData.h"

namespace brakkovar {

class BuySkillData : public DesignTable<BuySkillData> {
 public:
  const std::string& GetBuyType(TableRow id) const { return Text("BuyType", id); }
  const std::string& GetCost(TableRow id) const { return Text("Cost", id); }
};

}  // namespace brakkovar
