// Keeps the progress of the achievements in the save. Each kind has a slot, which shows one of the kind's
// three rows of the table at a time. Reports made before the first Init change nothing.
#pragma once

#include <array>
#include <set>
#include <vector>

#include "data/enums/AchievementType.h"
#include "data/services/MonoSingletonBase.h"

namespace brakkovar {

class AchievementCheckManager : public MonoSingletonBase<AchievementCheckManager> {
 public:
  static constexpr int AchievementCount = 12;
  static constexpr int AchiecementLevelMax = 3;

  void Init() override;

  // `num` is an amount for a cumulative kind, and the present value for the others.
  void Check(AchievementType type, int num);
  // A claim has moved a slot to row `id`: reports again what can be counted in the hero list.
  void CheckAgainAfterGetReward(int id);

  void RefreshIds(const std::vector<int>& newIds) { AchievementIds = newIds; }
  void RefreshAlreadyDone(const std::vector<int>& AlreadyDone);

 private:
  void OnCreate() override { GetNode().KeepAcrossScenes(); }

  static void CreateAchievement();
  static void UpdateState(int id, int index, float num);

  std::vector<int> AchievementIds;  // the row of each slot
  int DataCount = 0;
  // The targets, by kind and level.
  std::array<std::array<int, AchiecementLevelMax>, AchievementCount> AchiecementArray{};
  std::set<int> AchievementAlreadyDone;
};

}  // namespace brakkovar
