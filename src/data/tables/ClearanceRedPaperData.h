// The five red envelopes for clearing levels.
#pragma once

#include "data/tables/IData.h"

namespace brakkovar {

class ClearanceRedPaperData : public DesignTable<ClearanceRedPaperData> {
 public:
  const std::string& GetTargetLevel(int id) const { return Text("TargetLevel", id); }
  std::vector<int> GetAwardType(int id) const { return List<int>("AwardType", id); }
  std::vector<int> GetAwardCount(int id) const { return List<int>("AwardCount", id); }
};

}  // namespace brakkovar
