// The contents of the common gift.
#pragma once

#include "data/enums/ItemType.h"
#include "data/tables/IData.h"

namespace brakkovar {

// Counts come straight from their own column; item types and icons are looked up in the reward
// table through the ids in RewardId.
class CommonGiftAwardData : public DesignTable<CommonGiftAwardData> {
 public:
  std::vector<int> GetAwardCount(int id) const { return List<int>("RewardCount", id); }

  std::vector<ItemType> GetAwardType(int id) const;
  std::vector<std::string> GetAwardIconName(int id) const;

 private:
  std::vector<int> RewardIds(int id) const;
};

}  // namespace brakkovar
