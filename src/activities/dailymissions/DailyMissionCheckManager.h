// Keeps today's progress with every daily mission, and which three of them are on show. All missions of a
// type count up together, so one that comes on show later already holds the day's count.
#pragma once

#include <vector>

#include "data/enums/DailyMissionType.h"
#include "data/services/MonoSingletonBase.h"
#include "data/tables/DailyMissionData.h"

namespace brakkovar {

class DailyMissionCheckManager : public MonoSingletonBase<DailyMissionCheckManager> {
 public:
  static constexpr int dailyMissionCount = 3;

  // Reads the table, the first time only. Reports made before that change nothing.
  void Init() override;
  void Check(DailyMissionType type, int num);

  DailyMissionDataStruct& Mission(int missionId) { return missionList.at(missionId - 1); }
  // Puts the next mission of the same type on show in place of this one; false when there is none.
  bool ChangeToNextLevelMission(int missionId);

  // From the save, to the save, and back to nothing done.
  void LoadNum();
  void SaveState() const;
  void RreshNum();

  // The missions that open a day.
  static std::vector<int> GetRandomId() { return {1, 3, 5}; }
  // `count` different numbers from `min` to `max` - 1, or all of them when there are fewer.
  static std::vector<int> RandomCountInRange(int count, int min, int max);

  std::vector<int> CurMissionId;

 private:
  void OnCreate() override { GetNode().KeepAcrossScenes(); }

  // The save's two lists, with an entry for each mission.
  std::vector<int> CurNum() const;
  std::vector<int> GetState() const;

  std::vector<DailyMissionDataStruct> missionList;
  bool firstInit = true;
};

}  // namespace brakkovar
