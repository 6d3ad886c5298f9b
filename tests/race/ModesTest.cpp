/*
 * Checks how races of the different modes end, how laps and time budgets work and how distant
 * opponents are paced, then plays whole races at random. Mode, save data and missions must be set
 * before StartRace, which reads them into the race. The short tests place cars near a deciding
 * point and read what the noting screens and hud recorded. The whole races compare final coins and
 * distances to show that a seed alone decides the outcome.
 */
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "data/tables/GameLevelData.h"
#include "data/tables/WuJingScenepathData.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "race/RaceFixture.h"
#include "race/cars/PlayerCarControl.h"
#include "race/road/RoadPathManager.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;
using Modes = RaceTest;

// One row of the rule table. Cars ahead start 10 units short of the line and the player 90, so
// carsAhead plus one is the player's place: two ahead and a minRank of 3 wins, three ahead loses.
struct Finish {
  const char* name;
  const char* mode;
  int minRank;
  std::size_t carsAhead;  // just short of the line; the others are far behind the player
  bool wins;
  // For the edge cases:
  float playerBehind = 90;  // of the line
  float nextBehind = 200;   // the first car after those ahead
  bool isParked = false;    // the player and that car stand still
  bool atTimeLimit = false;
  // Raised for the tie, where a second elimination within the twelve seconds would disturb the
  // result.
  int useTime = 2;
};

class FinishRule : public RaceTest, public testing::WithParamInterface<Finish> {};

TEST_P(FinishRule, DecidesTheRaceOnce) {
  // Stands in for the real missions, so that the required rank comes from the row. It has to be
  // connected before the race starts.
  struct Missions : RaceMissions {
    int MinRank() override { return GetParam().minRank; }
  };
  RaceMissions::Connect<Missions>();
  const Finish& test = GetParam();
  StartRace({.mode = test.mode, .useTime = test.useTime});

  // Everybody is near the line, and drives in a lane of their own.
  const float line = RoadPathManager::Instance()->pathLen;
  // Park and Put take the same arguments, so one pointer chooses between standing and driving for
  // the player and the car behind.
  const auto place = test.isParked ? &Park : &Put;
  place(0, line - test.playerBehind, 0);
  for (std::size_t car = 1; car < Race().carMoveList.size(); ++car) {
    if (car <= test.carsAhead) {
      Put(car, line - 10, Car(car).xOffset);
    } else if (car == test.carsAhead + 1) {
      place(car, line - test.nextBehind, Car(car).xOffset);
    } else {
      Put(car, line - 200, Car(car).xOffset);
    }
  }
  // Uses up the time, so that the limit is reached in the same step in which the player crosses
  // the line.
  if (test.atTimeLimit) Race().playerUseTime = Race().totalUseTime;
  RunSeconds(12);

  // Exactly one result is expected, although other cars go on to arrive during the twelve seconds.
  EXPECT_THAT(screens.results, ElementsAre(test.wins));
  EXPECT_EQ(State().IsWin, test.wins);
  EXPECT_EQ(screens.revivesOffered, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FinishRule,
    testing::Values(
        Finish{"RankLastWithNoMission", "Rank", 5, 4, true}, Finish{"RankThirdOfThree", "Rank", 3, 2, true},
        Finish{"RankFourthOfThree", "Rank", 3, 3, false},
        // Arriving in the same step, the player comes first, although the other is a little further on.
        Finish{.name = "RankFirstInTheSameStep",
               .mode = "Rank",
               .minRank = 1,
               .carsAhead = 0,
               .wins = true,
               .playerBehind = 0.5F,
               .nextBehind = 0.3F},
        Finish{"DuelFirst", "DualMeet", 5, 0, true}, Finish{"DuelSecond", "DualMeet", 5, 1, false},
        Finish{"OutFirst", "Weedout", 5, 4, false}, Finish{"OutSecond", "Weedout", 5, 3, false},
        Finish{"OutThird", "Weedout", 5, 2, true}, Finish{"NeverOut", "Weedout", 5, 0, true},
        // Of two cars just as far, the player goes out first; the next elimination is not due in time.
        Finish{.name = "OutOnATie",
               .mode = "Weedout",
               .minRank = 5,
               .carsAhead = 3,
               .wins = false,
               .nextBehind = 90,
               .isParked = true,
               .useTime = 8},
        Finish{"LastButInTime", "LimitTime", 1, 4, true},
        Finish{.name = "InTheStepInWhichTheTimeRunsOut",
               .mode = "LimitTime",
               .minRank = 1,
               .carsAhead = 4,
               .wins = true,
               .playerBehind = 0.5F,
               .atTimeLimit = true}),
    [](const auto& test) { return test.param.name; });

TEST_F(Modes, TheFieldLeavesOutThePlayersOwnHeroAndHoldsFourOpponents) {
  StartRace({.opponents = "102|201|301|401|501|202"});
  std::vector<int> ids;
  for (const Ref<CarMove>& car : Race().carMoveList) ids.push_back(car->carId);
  // 102 is dropped because it shares its hundreds digit, the hero, with the player's 101. The next
  // four are taken and 202 is left over.
  EXPECT_THAT(ids, ElementsAre(101, 201, 301, 401, 501));
}

TEST_F(Modes, LapsAreAnnouncedButNotTheFinish) {
  StartRace({.laps = 3, .opponents = ""});
  ASSERT_TRUE(RunUntil([&] { return !screens.results.empty(); }, 200));
  // Leaves time for a wrong announcement after the finish to show up.
  RunSeconds(1);
  EXPECT_THAT(hud.laps, ElementsAre(2, 3));
}

TEST_F(Modes, ATimeOutOffersAReviveWhichBringsTimeAndASpeedUp) {
  StartRace({.mode = "LimitTime", .useTime = 3});
  // Running out of time pauses the race first; the revive is offered only later, on a timer that
  // goes on during the pause.
  RunSeconds(3.2);
  EXPECT_TRUE(State().IsPause());
  EXPECT_EQ(screens.revivesOffered, 0);
  RunSeconds(5);
  EXPECT_EQ(screens.revivesOffered, 1);
  EXPECT_EQ(Race().finalRank, 0);

  GameController::Instance()->Reborn();
  EXPECT_TRUE(Props(0).isSpeedUp);
  EXPECT_NEAR(Race().totalUseTime - Race().playerUseTime, 20, 0.05);
  RunSeconds(1);
  // The clock goes on from 3 instead of starting again, so one second later it is close to 4,
  // while the limit has moved to 20 seconds beyond the moment of the revive.
  EXPECT_GT(Race().playerUseTime, 3.9);
}

TEST_F(Modes, EveryEndlessLapHasLessTimeDownToAFloor) {
  // Each lap takes 8 off the first budget of 50, giving 42 and 34; the next would be 26 and is
  // raised to the floor of 30.
  OverrideAsset("Data/WuJingScenepathData.csv",
                "Id,SceneName,PathModelName,PathId,InitTime,ReduceTime,MinTime\r\n1,Coast,Coast1,1,50,8,"
                "30\r\n2,None,None,99,1,1,1\r\n");
  PlayerData::Instance().SetGameMode(PlayerData::GameMode::WuJin);
  StartRace();
  for (const float budget : {50.0F, 42.0F, 34.0F, 30.0F, 30.0F}) {
    EXPECT_NEAR(Race().totalUseTime - Race().playerUseTime, budget, 0.1);
    EXPECT_NEAR(PlayerCarControl::Instance()->GetPathPercent(), 0, 0.01);
    // Jumps to the end of the path, so that the next frame completes the lap.
    Put(0, Race().totalPathLen, 0);
    RunFrames(1);
  }
  EXPECT_THAT(hud.laps, testing::IsEmpty());
}

TEST_F(Modes, OpponentsFarFromThePlayerAreHeldBackOrHurried) {
  StartRace({});
  Put(0, 1000, 0);
  // Car 1 is 900 ahead and is held to the player's speed less 20; car 2 is 900 behind and gets 70
  // more. Car 3, only 10 ahead, keeps its own maximum.
  Put(1, 1900, -18);
  Put(2, 100, -9);
  Put(3, 1010, 9);
  RunFrames(20);
  EXPECT_FLOAT_EQ(Car(1).maxSpeed, Car(0).speed - 20);
  EXPECT_FLOAT_EQ(Car(2).maxSpeed, Car(0).speed + 70);
  EXPECT_FLOAT_EQ(Car(3).maxSpeed, Car(3).origMaxSpeed);

  // The leader drives on while the player stands stunned.
  Car(0).CarVertigo(3);
  RunFrames(20);
  // The stunned player has no speed, and 20 less would be negative, so a floor of 30 applies.
  EXPECT_EQ(Car(1).maxSpeed, 30);
  const float leader = Car(1).moveLen;
  RunSeconds(1);
  EXPECT_GT(Car(1).moveLen, leader + 25);
}

// Steers at random and fires whatever it holds, on the shipped tables. Returns where everybody ended.
std::vector<float> RaceWildly(NotingScreens& screens, std::uint64_t seed) {
  // Forgets the previous race, whose result would otherwise end the loop below before its first
  // turn.
  screens = {};
  // The steering has a stream of its own, so its draws do not shift those of the race.
  RandomStream hands(seed);
  CarMove& player = *PlayerCarControl::Instance()->carMove;
  // Stops at a result or an offered revive, whichever comes first; 2000 turns of ten frames bound
  // a race that never ends, which the check below then reports.
  for (int turn = 0; turn < 2000 && screens.results.empty() && screens.revivesOffered == 0; ++turn) {
    player.isTurnLeft = hands.Value() < 0.3F;
    player.isTurnRight = hands.Value() < 0.3F;
    player.propCon->UseCurProp();
    if (hands.Value() < 0.05F) player.propCon->UsePropByType(static_cast<PropType>(hands.Range(11, 26)));
    RunFrames(10);
  }
  EXPECT_EQ(screens.results.size() + static_cast<std::size_t>(screens.revivesOffered), 1U) << "seed " << seed;

  std::vector<float> ends{static_cast<float>(GameData::Instance()->CurCoin())};
  for (const Ref<CarMove>& car : CarManager::Instance()->carMoveList) ends.push_back(car->moveLen);
  return ends;
}

class WholeRace : public RaceTest, public testing::WithParamInterface<GameLevelModel> {
 protected:
  std::vector<float> Run(std::uint64_t seed) {
    PlayerData& save = PlayerData::Instance();
    save.SetCurrentChallengeLevel(GlobalConst::MaxLevel());
    // Varies the kart with the seed: 1 gives 201, 4 gives 501 and 5 wraps round to 101.
    save.SetSelectedModel(100 * static_cast<int>(1 + seed % 5) + 1);
    save.SetGameMode(GetParam() == GameLevelModel::WuJing ? PlayerData::GameMode::WuJin
                                                          : PlayerData::GameMode::Level);
    // Later matches overwrite earlier ones, so the last level of the wanted mode is raced.
    for (int level = 1; level <= GlobalConst::MaxLevel(); ++level) {
      if (GameLevelData::Instance().GetGameLevelModel(level) == EnumName(GetParam()))
        save.SetSelectedLevel(level);
    }
    // Seeded directly before the start, so that nothing in the preparation uses up draws.
    Random::Seed(seed);
    StartRace();
    EXPECT_EQ(Race().gameLevelModel, GetParam());
    return RaceWildly(screens, seed);
  }
};

TEST_P(WholeRace, EndsForEverySeedAndTheSameWayForTheSameSeed) {
  const std::vector<float> first = Run(1);
  for (std::uint64_t seed = 2; seed <= 5; ++seed) EXPECT_NE(Run(seed), first);
  // Four other races lie between the two runs with seed 1, so state carried over from one race to
  // the next would show as a difference. The distances are compared exactly, without a tolerance.
  EXPECT_EQ(Run(1), first);
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeRace, testing::ValuesIn(EnumValues<GameLevelModel>()),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace
}  // namespace brakkovar
