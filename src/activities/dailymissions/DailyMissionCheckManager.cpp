/*
 * Holds the day's count and claim mark for every mission of the table, and writes them to the save
 * as two lists in table order. After Init, either LoadNum brings back the stored day or RreshNum
 * starts an empty one. Check then adds to the counts, and ChangeToNextLevelMission swaps a claimed
 * mission for its successor among those on show.
 */
#include "activities/dailymissions/DailyMissionCheckManager.h"

#include <algorithm>
#include <utility>

#include "data/save/PlayerData.h"
#include "data/tables/Reward.h"
#include "engine/core/Random.h"

namespace brakkovar {

void DailyMissionCheckManager::Init() {
  // The flag drops on the first call, so later calls can't append the table a second time.
  if (!std::exchange(firstInit, false)) return;
  const DailyMissionData& table = DailyMissionData::Instance();
  for (int id = 1; id <= table.DataRow; ++id) {
    const Reward reward = Reward::Parse(table.GetMissionReward(id));
    // Missions are added in order of id, which lets Mission find one at id - 1.
    missionList.push_back({.id = id,
                           .missionName = table.GetMissionName(id),
                           .missionDes = table.GetMissionDes(id),
                           .missionType = ParseEnum<DailyMissionType>(table.GetMissionType(id)),
                           .missionTarget = table.GetMissionTarget(id),
                           .missionRewardCount = reward.count,
                           .missionRewardType = reward.id,
                           .icon = table.GetMissionIcon(id)});
  }
}

void DailyMissionCheckManager::Check(DailyMissionType type, int num) {
  // There are no counts yet, and storing none would wipe the day's progress from the save.
  if (firstInit) return;
  for (DailyMissionDataStruct& mission : missionList) {
    // The count isn't capped at the target, because the surplus counts for a higher mission of the
    // same type.
    if (mission.missionType == type) mission.missionCurCount += num;
  }
  PlayerData::Instance().SetDailyMissionCurNum(CurNum());
}

bool DailyMissionCheckManager::ChangeToNextLevelMission(int missionId) {
  const int nextId = missionId + 1;
  const bool hasNext =
      nextId <= std::ssize(missionList) && Mission(nextId).missionType == Mission(missionId).missionType;
  if (hasNext) std::ranges::replace(CurMissionId, missionId, nextId);
  PlayerData::Instance().SetDailyMissionCurMissionId(CurMissionId);
  return hasNext;
}

void DailyMissionCheckManager::LoadNum() {
  PlayerData& save = PlayerData::Instance();
  std::vector<int> counts = save.GetDailyMissionCurNum();
  std::vector<int> claimed = save.GetDailyMissionState();
  // The stored lists may be shorter or longer than the table. Missing entries become 0, and extra
  // ones are dropped.
  counts.resize(missionList.size());
  claimed.resize(missionList.size());
  for (std::size_t i = 0; i < missionList.size(); ++i) {
    missionList[i].missionCurCount = counts[i];
    missionList[i].isGetReward = claimed[i] != 0;
  }
  CurMissionId = save.GetDailMissionCurMissionId();
  // The dialog reads three ids, so a list of another length gives way to the opening missions. The
  // save gets this choice only with the next change of the list.
  if (std::ssize(CurMissionId) != dailyMissionCount) CurMissionId = GetRandomId();
}

void DailyMissionCheckManager::SaveState() const {
  PlayerData::Instance().SetDailyMissionCurNum(CurNum());
  PlayerData::Instance().SetDailyMissionState(GetState());
}

// The missions on show are left alone; the caller chooses them.
void DailyMissionCheckManager::RreshNum() {
  for (DailyMissionDataStruct& mission : missionList) {
    mission.missionCurCount = 0;
    mission.isGetReward = false;
  }
  SaveState();
}

std::vector<int> DailyMissionCheckManager::CurNum() const {
  std::vector<int> counts;
  for (const DailyMissionDataStruct& mission : missionList) counts.push_back(mission.missionCurCount);
  return counts;
}

std::vector<int> DailyMissionCheckManager::GetState() const {
  std::vector<int> claimed;
  for (const DailyMissionDataStruct& mission : missionList) claimed.push_back(mission.isGetReward ? 1 : 0);
  return claimed;
}

std::vector<int> DailyMissionCheckManager::RandomCountInRange(int count, int min, int max) {
  std::vector<int> drawn;
  // The limit keeps the loop from running forever: for 3 numbers from 1 up to but not including 3,
  // only 1 and 2 exist, so it stops at two. An empty range gives an empty list.
  while (std::ssize(drawn) < std::min(count, max - min)) {
    const int number = Random::Range(min, max);
    if (std::ranges::count(drawn, number) == 0) drawn.push_back(number);
  }
  return drawn;
}

}  // namespace brakkovar
