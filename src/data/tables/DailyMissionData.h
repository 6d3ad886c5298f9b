// The daily missions.
#pragma once

#include "data/enums/DailyMissionType.h"
#include "data/tables/IData.h"

namespace brakkovar {

// A daily mission and how far the player has come with it.
struct DailyMissionDataStruct {
  int id = 0;
  std::string missionName;
  std::string missionDes;
  DailyMissionType missionType = DailyMissionType::UseProp;
  int missionCurCount = 0;
  int missionTarget = 0;
  int missionRewardCount = 0;
  int missionRewardType = 0;  // a reward id
  bool isGetReward = false;
  std::string icon;
};

class DailyMissionData : public DesignTable<DailyMissionData> {
 public:
  const std::string& GetMissionName(int id) const { return Text("missionName", id); }
  const std::string& GetMissionDes(int id) const { return Text("missionDes", id); }
  // The name of a DailyMissionType.
  const std::string& GetMissionType(int id) const { return Text("missionType", id); }
  int GetMissionTarget(int id) const { return Int("missonTarget", id); }
  // As Reward::Parse reads it.
  const std::string& GetMissionReward(int id) const { return Text("missionReward", id); }
  const std::string& GetMissionIcon(int id) const { return Text("missionIcon", id); }
};

}  // namespace brakkovar
