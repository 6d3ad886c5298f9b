/*
 * Turns reports of game events into stored progress for the row that each slot shows. Init has to
 * run first: it rebuilds the slots in the save when their number is wrong, then copies the slot
 * rows, the finished rows and the targets. Check picks the slots of the reported kind, and
 * UpdateState stores the capped count and refreshes the list if there is one.
 */
#include "activities/achievements/AchievementCheckManager.h"

#include <algorithm>

#include "activities/achievements/AchievementControllor.h"
#include "data/codecs/IDTool.h"
#include "data/save/PlayerData.h"
#include "data/tables/AchievementData.h"

namespace brakkovar {
namespace {

constexpr int kNoTarget = -1;

int HighestLevel(const std::vector<int>& heroes) {
  int highest = 0;
  for (const int hero : heroes) highest = std::max(highest, IDTool::GetModelLevel(hero));
  return highest;
}

}  // namespace

void AchievementCheckManager::Init() {
  PlayerData& save = PlayerData::Instance();
  if (std::ssize(save.GetAchievementIds()) != AchievementCount) CreateAchievement();
  RefreshIds(save.GetAchievementIds());
  RefreshAlreadyDone(save.GetAchievementAreadyIsGet());

  const AchievementData& table = AchievementData::Instance();
  DataCount = table.DataRow;
  for (auto& targets : AchiecementArray) targets.fill(kNoTarget);
  for (int id = 1; id <= DataCount; ++id) {
    // Rows, kinds and levels count from 1 and the array from 0, so a row of kind 3 and level 2
    // goes to [2][1].
    AchiecementArray.at(table.GetCheckType(id) - 1).at(table.GetLevel(id) - 1) = table.GetTargetNum(id);
  }
}

void AchievementCheckManager::CreateAchievement() {
  const int slots = AchievementData::Instance().DataRow / AchiecementLevelMax;
  std::vector<int> firstRows;
  // This relies on each kind having its three rows in a run, level 1 first. With 36 rows there are
  // 12 slots, starting at rows 1, 4, 7 and so on up to 34.
  for (int slot = 0; slot < slots; ++slot) firstRows.push_back(slot * AchiecementLevelMax + 1);

  PlayerData& save = PlayerData::Instance();
  save.SetAchievementIds(firstRows);
  save.SetAchievementCurrentNum(FloatList(slots));
  save.SetAchievementState(IntList(slots));
  save.SetAchievementAreadyIsGet(IntList(slots));
}

void AchievementCheckManager::RefreshAlreadyDone(const std::vector<int>& AlreadyDone) {
  AchievementAlreadyDone = {AlreadyDone.begin(), AlreadyDone.end()};
}

void AchievementCheckManager::Check(AchievementType type, int num) {
  const int kind = static_cast<int>(type);
  // Before Init the targets are 0 and not kNoTarget, so the row count has to be tested too.
  if (DataCount == 0 || AchiecementArray.at(kind - 1).front() == kNoTarget) return;

  const AchievementData& table = AchievementData::Instance();
  for (int index = 0; index < std::ssize(AchievementIds); ++index) {
    const int id = AchievementIds[index];
    if (id < 1 || id > DataCount || table.GetCheckType(id) != kind) continue;
    if (AchievementAlreadyDone.contains(id)) continue;
    const float before =
        table.GetIsCumulative(id) ? PlayerData::Instance().GetAchievementCurrentNum(index) : 0;
    UpdateState(id, index, before + static_cast<float>(num));
  }
}

void AchievementCheckManager::UpdateState(int id, int index, float num) {
  PlayerData& save = PlayerData::Instance();
  const auto target = static_cast<float>(AchievementData::Instance().GetTargetNum(id));
  // A count that has reached its target stays there, even if a later value is lower. Below the
  // target, 40 with 20 more against a target of 50 is stored as 50.
  if (save.GetAchievementCurrentNum(index) >= target) return;
  save.SetAchievementCurrentNum(index, std::min(num, target));
  if (const auto dialog = AchievementControllor::Instance()) dialog->RefreshData();
}

// A claim puts the count of a kind that isn't cumulative back to 0, so the present value has to be
// reported again for the new row.
void AchievementCheckManager::CheckAgainAfterGetReward(int id) {
  const auto type = static_cast<AchievementType>(AchievementData::Instance().GetCheckType(id));
  const std::vector<int> heroes = PlayerData::Instance().GetModelState();
  if (type == AchievementType::Role_Count_Total) Check(type, static_cast<int>(heroes.size()));
  if (type == AchievementType::AnyRole_Level) Check(type, HighestLevel(heroes));
}

}  // namespace brakkovar
