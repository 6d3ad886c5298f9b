// A race on the test track, with a level written by the test and a HUD that takes notes.
#pragma once

#include <string>
#include <vector>

#include "race/cars/CarMove.h"
#include "race/control/CarManager.h"
#include "race/control/GameController.h"
#include "race/control/GameData.h"
#include "race/control/RaceRoles.h"
#include "race/props/PropControl.h"
#include "support/Testing.h"

namespace brakkovar {

struct TestLevel {
  std::string mode = "Rank";
  int laps = 1;
  int useTime = 60;
  std::string opponents = "201|301|401|501";
  // The first item group. Empty road follows it.
  std::string items = "CoinSmall^18*0*5000^";
};

struct NotingScreens : RaceScreens {
  void OpenRevive() override { ++revivesOffered; }
  void OpenFinishHint(bool isWin, std::function<void()> /*onHidden*/) override { results.push_back(isWin); }

  int revivesOffered = 0;
  std::vector<bool> results;
};

struct NotingHud : RaceHud {
  void SetPropLock(bool locked) override { isPropLocked = locked; }
  void ShowInk(bool shown) override { isInked = shown; }
  void ShowCircleCount(int lap) override { laps.push_back(lap); }
  void EndShieldCooldown() override { ++shieldCooldownsEnded; }
  void ShowBeHit(PropType prop) override { beHitTips.push_back(prop); }

  bool isPropLocked = false;
  bool isInked = false;
  std::vector<int> laps;
  int shieldCooldownsEnded = 0;
  std::vector<PropType> beHitTips;
};

class RaceTest : public testing::Test {
 protected:
  // Once in a test: the tables are read only once.
  static void WriteLevel(const TestLevel& level);
  // Loads the track anew and lets the cars go.
  static void StartRace();
  static void StartRace(const TestLevel& level);

  static CarManager& Race() { return *CarManager::Instance(); }
  static GameData& State() { return *GameData::Instance(); }
  // Car 0 is the player's.
  static CarMove& Car(std::size_t index) { return *Race().carMoveList.at(index); }
  static PropControl& Props(std::size_t index) { return *Car(index).propCon; }

  // Sets a car down somewhere else, at its top speed.
  static void Put(std::size_t index, float moveLen, float xOffset);
  // Holds a car still somewhere.
  static void Park(std::size_t index, float moveLen, float xOffset);
  // The active nodes of that name.
  static std::vector<Ref<Node>> OnRoad(std::string_view name);

  NotingScreens& screens = RaceScreens::Connect<NotingScreens>();
  NotingHud& hud = RaceHud::Connect<NotingHud>();
};

}  // namespace brakkovar
