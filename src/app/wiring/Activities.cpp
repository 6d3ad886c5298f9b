/*
 * Lets the save and the race reach the achievements, the daily missions and the egg exchange
 * through role interfaces. The adapters hold no state and forward to the singletons. Boot runs
 * ConnectActivities before it loads a scene, so the roles are filled by the time a scene asks for
 * them.
 */
#include "activities/achievements/AchievementCheckManager.h"
#include "activities/dailymissions/DailyMissionCheckManager.h"
#include "activities/exchange/ExchangeActivityData.h"
#include "app/wiring/Wiring.h"
#include "data/Roles.h"
#include "race/control/RaceRoles.h"
#include "ui/Roles.h"

namespace brakkovar {
namespace {

class StoredExchange : public ExchangeState {
  void SaveData() override { ExchangeActivityData::Instance().SaveData(); }
  void InitFromServer() override { ExchangeActivityData::Instance().InitFromServer(); }
};

class KeptAchievements : public AchievementKeeper {
  // Looked up on each call and not stored, so connecting the role does not touch the manager.
  static AchievementCheckManager& Keeper() { return AchievementCheckManager::Instance(); }

  void Check(AchievementType type, int num) override { Keeper().Check(type, num); }
  void SetAchievementIds(const std::vector<int>& ids) override { Keeper().RefreshIds(ids); }
  void RefreshAlreadyDone(const std::vector<int>& ids) override { Keeper().RefreshAlreadyDone(ids); }
};

// Joins two sources: prop uses go to the daily missions, one per call, while the egg questions are
// answered by the exchange data.
class ActivitiesInRace : public RaceActivities {
  void CountPropUse() override { DailyMissionCheckManager::Instance().Check(DailyMissionType::UseProp, 1); }
  bool IsEggExchangeEnabled() override { return ExchangeActivityData::Instance().GetActivityEnable(); }
  float ColorEggProbability() override { return ExchangeActivityData::Instance().GetProbability(); }
};

}  // namespace

void ConnectActivities() {
  ExchangeState::Connect<StoredExchange>();
  AchievementKeeper::Connect<KeptAchievements>();
  RaceActivities::Connect<ActivitiesInRace>();
}

}  // namespace brakkovar
