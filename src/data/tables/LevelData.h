// What each level asks and pays: missions, drops and star awards. The row id is the level.
#pragma once

#include "data/tables/IData.h"
#include "data/tables/Reward.h"

namespace brakkovar {

class LevelData : public DesignTable<LevelData> {
 public:
  std::vector<int> GetDropItemRewardIdList(int id) const { return List<int>("DropItemRewardIdList", id); }
  // For each drop, one more than the most that a race gives.
  std::vector<int> GetDropItemRewardIdListCount(int id) const {
    return List<int>("DropItemRewardIdListCount", id);
  }
  std::vector<int> GetMissionIdList(int id) const { return List<int>("MissionIdList", id); }
  std::vector<int> GetMissionNumList(int id) const { return List<int>("MissionNumList", id); }
  std::vector<std::string> GetLittleMonsterPropPercent(int id) const {
    return List<std::string>("LittleMonsterPropPercent", id);
  }
  std::vector<std::string> GetBigMonsterPropPercent(int id) const {
    return List<std::string>("BigMonsterPropPercent", id);
  }
  float GetLevelTotalTime(int id) const { return Float("LevelTotalTime", id); }
  float GetMechaCoolTimeReduceValue(int id) const { return Float("MechaCoolTimeReduceValue", id); }
  const std::string& GetLevelIcon(int id) const { return Text("LevelIcon", id); }
  // How far an opponent may lead before it is slowed, and trail before it is sped up.
  float GetAheadDis(int id) const { return Float("AheadDis", id); }
  float GetLastDis(int id) const { return Float("LastDis", id); }

  std::vector<Reward> GetLevelAwards(int starNum, int id) const;
  // The same awards as "name=item type=icon=count", joined by '|'.
  std::string GetLevelAwardStarStr(int starNum, int id) const;

  // Whether the level still offers its free in-race gift, its paid in-race gift, its pass gift.
  bool GetFreeYizeGiftState(int level) const;
  bool GetYizeGiftState(int level) const;
  bool GetPassGameGiftState(int level) const;
};

}  // namespace brakkovar
