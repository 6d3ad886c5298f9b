/*
 * Checks when the missions of a race count as met and what their board shows. Each test replaces
 * the level table with one that gives every level the same three missions, starts a race, changes
 * the race's counters or clock, and sends cars over the line. Counts can be met on the way, while
 * place and limits are settled at the finish.
 */
#include "engine/core/Time.h"
#include "race/cars/CarMove.h"
#include "race/control/CarManager.h"
#include "race/control/GameData.h"
#include "racescreens/RunningRace.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;

// Rows of the mission table.
enum MissionId { kTime = 1, kPlace, kCoins, kBumps, kProps, kHits };

class Missions : public RunningRace {
 protected:
  // Every level gets these missions.
  void StartWith(GameLevelModel mode, std::array<MissionId, 3> ids, std::string_view targets) {
    std::string table =
        "Id,MissionIdList,MissionNumList,DropItemRewardIdList,DropItemRewardIdListCount,AheadDis,LastDis\r";
    for (int level = 1; level <= 40; ++level) {
      // For level 1 with kBumps, kCoins, kHits and "2|10|2" the row is
      // "1,4|3|6,2|10|2,11,2,150,150". The unary plus turns the enum into a number for the
      // formatter.
      table += fmt::format("{},{}|{}|{},{},11,2,150,150\r", level, +ids[0], +ids[1], +ids[2], targets);
    }
    // The table has to be replaced before Start, which picks the level and begins the race.
    OverrideAsset("Data/LevelData.csv", table);
    Start(mode);
  }

  static std::string Row(int index, std::string_view child) {
    return fmt::format("GamePlayerUI/TopRight/MissionBoard/Mission{}/{}", index, child);
  }
  static GameData& Race() { return *GameData::Instance(); }
};

TEST_F(Missions, ACountIsMetOnceOnTheWayAndLimitsAreJudgedAtTheWin) {
  StartWith(GameLevelModel::Rank, {kBumps, kCoins, kHits}, "2|10|2");
  Race().SetCurCoin(9);
  EXPECT_FALSE(IsShown(Row(1, "Complete")));
  Race().SetCurCoin(10);
  EXPECT_TRUE(IsShown(Row(1, "Complete")));
  Race().SetCurCoin(12);
  EXPECT_EQ(TextAt(Row(1, "Count")), "12/10");
  // The coins were at or over the target twice, at 10 and at 12, but earn a single star.
  EXPECT_EQ(Race().StarCount, 1);

  // A limit must be stayed under: 2 crashes against 2 fail, 1 hit against 2 passes.
  Race().SetCrashCount(2);
  Race().SetBeHitCount(1);
  CrossTheLine(Car());
  EXPECT_THAT(Race().completeMissionIds, ElementsAre(kCoins, kHits));
  EXPECT_EQ(Race().StarCount, 2);
}

TEST_F(Missions, ThePlaceAskedForWinsTheRace) {
  StartWith(GameLevelModel::Rank, {kPlace, kCoins, kProps}, "3|99|9");
  for (const int car : {1, 2, 0}) CrossTheLine(Car(car));
  EXPECT_TRUE(Race().IsWin);
  EXPECT_THAT(Race().completeMissionIds, ElementsAre(kPlace));
}

TEST_F(Missions, OnePlaceWorseLosesAndKeepsOnlyWhatWasMetOnTheWay) {
  StartWith(GameLevelModel::Rank, {kPlace, kProps, kBumps}, "3|1|9");
  Race().SetItemUseCount(1);
  // The player comes fourth where third was asked. The bump limit of 9 was kept, yet it counts for
  // nothing without a win.
  for (const int car : {1, 2, 3, 0}) CrossTheLine(Car(car));
  EXPECT_FALSE(Race().IsWin);
  EXPECT_THAT(Race().completeMissionIds, ElementsAre(kProps));
}

TEST_F(Missions, TheClockRunsDownAndIsMetWithAnyTimeLeft) {
  StartWith(GameLevelModel::LimitTime, {kTime, kCoins, kProps}, "60|99|9");
  CarManager& race = *CarManager::Instance();
  race.totalUseTime = race.playerUseTime + 2.35F;
  // About 0.35 seconds are left, shown as seconds and hundredths, so only the first digit is
  // certain.
  game.Wait(2);
  EXPECT_THAT(TextAt(Row(0, "Count")), testing::StartsWith("0:3"));
  CrossTheLine(Car());
  EXPECT_THAT(Race().completeMissionIds, ElementsAre(kTime));
}

TEST_F(Missions, AClockThatHasRunOutReadsZeroBehindTheRevive) {
  game.Run("set UIGuide.GameRebornGuide false");
  StartWith(GameLevelModel::LimitTime, {kTime, kCoins, kProps}, "60|99|9");
  // The race decides a time-out in the step after the one that used up the budget. Half a step over, at the
  // end of a frame, is the time left that the board is shown just before it.
  CarManager& race = *CarManager::Instance();
  // Two steps in the next frame turn 1.5 steps left into half a step over.
  race.playerUseTime = race.totalUseTime - 1.5F * Time::kStep;
  game.RunFrames(1);
  EXPECT_LT(race.TimeLeft(), 0);
  EXPECT_EQ(TextAt(Row(0, "Count")), "0:00");

  game.Run("until GameReborn");
  EXPECT_EQ(TextAt(Row(0, "Count")), "0:00");
}

}  // namespace
}  // namespace brakkovar
