#include "activities/exchange/ExchangeActivityData.h"
#include "app/wiring/Wiring.h"
#include "race/control/RaceRoles.h"
#include "ui/Roles.h"

namespace brakkovar {
namespace {

class StoredExchange : public ExchangeState {
  void SaveData() override { ExchangeActivityData::Instance().SaveData(); }
  void InitFromServer() override { ExchangeActivityData::Instance().InitFromServer(); }
};

class ActivitiesInRace : public RaceActivities {
  bool IsEggExchangeEnabled() override { return ExchangeActivityData::Instance().GetActivityEnable(); }
  float ColorEggProbability() override { return ExchangeActivityData::Instance().GetProbability(); }
};

}  // namespace

void ConnectActivities() {
  ExchangeState::Connect<StoredExchange>();
  RaceActivities::Connect<ActivitiesInRace>();
}

}  // namespace brakkovar
