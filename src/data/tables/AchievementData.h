// The achievements: a row for each level of each kind.
#pragma once

#include "data/tables/IData.h"

namespace brakkovar {

class AchievementData : public DesignTable<AchievementData> {
 public:
  // The value of an AchievementType.
  int GetCheckType(int id) const { return Int("CheckType", id); }
  int GetLevel(int id) const { return Int("Level", id); }
  int GetTargetNum(int id) const { return Int("TargetNum", id); }
  // Whether reports add up or replace one another.
  bool GetIsCumulative(int id) const { return Flag("IsCumulative", id); }
  const std::string& GetTitleName(int id) const { return Text("TitleName", id); }
  const std::string& GetIconName(int id) const { return Text("IconName", id); }
  const std::string& GetDesc(int id) const { return Text("Desc", id); }
  std::vector<int> GetRewardIdArr(int id) const { return List<int>("RewardId", id); }
  std::vector<int> GetRewardCountArr(int id) const { return List<int>("RewardCount", id); }
};

}  // namespace brakkovar
