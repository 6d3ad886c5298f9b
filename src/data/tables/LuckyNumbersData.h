// The prizes for the lucky numbers of the endless run.
#pragma once

#include "data/enums/LuckyNumbersType.h"
#include "data/tables/IData.h"

namespace brakkovar {

class LuckyNumbersData : public DesignTable<LuckyNumbersData> {
 public:
  int GetAwardType(int id) const { return Int("AwardType", id); }
  int GetAwardCount(int id) const { return Int("AwardCount", id); }
  const std::string& GetDesc(int id) const { return Text("Desc", id); }
  LuckyNumbersType GetLuckyNumbersType(int id) const {
    return Enum<LuckyNumbersType>("LuckyNumbersType", id);
  }
};

}  // namespace brakkovar
