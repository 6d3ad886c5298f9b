// The rewards of each sign-in day.
#pragma once

#include "data/tables/IData.h"

namespace brakkovar {

class SignInData : public DesignTable<SignInData> {
 public:
  // Each entry is a reward id, or a hero's model id, '^' and the reward id for those who own that hero.
  std::vector<std::string> GetRewardIdArr(int id) const { return List<std::string>("RewardId", id); }
  std::vector<int> GetRewardCountArr(int id) const { return List<int>("RewardCount", id); }
  const std::string& GetTitle(int id) const { return Text("Title", id); }
};

}  // namespace brakkovar
