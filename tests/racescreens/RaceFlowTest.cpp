/*
 * Follows a race through its screens: the opening countdown, pause and resume, restart and its
 * stamina cost, the hint at the end, the ranking and the request for the ending. Scripts move from
 * screen to screen, and timings are taken on the engine's clock. The pause tests run once with
 * taps and once with the remote, so both ways must lead to the same result.
 */
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "data/tables/ModelData.h"
#include "engine/core/Time.h"
#include "engine/sprites/Sprite.h"
#include "race/cars/CarMove.h"
#include "race/control/CarManager.h"
#include "race/control/GameData.h"
#include "race/control/RaceRoles.h"
#include "racescreens/GameRankControler.h"
#include "racescreens/RunningRace.h"

namespace brakkovar {
namespace {

using enum GameLevelModel;
using testing::ElementsAre;

class RaceFlowScreens : public RunningRace {
 protected:
  double SecondsOf(std::string_view script) {
    const double start = Time::Now();
    game.Run(script);
    return Time::Now() - start;
  }

  // What the ranking table says of a car: its place, and its time or what stands for that.
  static std::string Standing(const CarMove& car) {
    for (int i = 0; i < 5; ++i) {
      const std::string row = fmt::format("GameRank/Table/Rows/Row{}/", i);
      // Rows are found by the model's name, so the cars compared must be of different models. The
      // result reads like "2 1:02:25", or "3 Un Finish" where the row shows its NoTime text.
      if (TextAt(row + "Name") != ModelData::Instance().GetName(car.carId)) continue;
      EXPECT_EQ(IsShown(row + "Highlight"), car.isPlayer);
      return TextAt(row + "Place") + " " + TextAt(row + (IsShown(row + "Time") ? "Time" : "NoTime"));
    }
    return "not listed";
  }
};

TEST_F(RaceFlowScreens, TheCountdownShowsEveryPictureAndCannotBeSkipped) {
  game.Run("until GameSkill; key Escape; wait 0.4");
  std::vector<std::string> pictures;
  // One sample is taken every 0.85 seconds until the race is released. A picture that stayed too
  // long would be listed twice and one that was too short would be missed, so the list checks the
  // pace as well as the order.
  while (GameData::Instance()->IsPause()) {
    ASSERT_TRUE(IsShown("GameSkill/Picture"));
    pictures.push_back(At("GameSkill/Picture").GetComponent<Sprite>()->SpriteName());
    game.Wait(0.85);
  }
  EXPECT_THAT(pictures, ElementsAre("Countdown_3", "Countdown_2", "Countdown_1", "Countdown_go"));
  EXPECT_EQ(game.Run("dialog"), "GamePlayerUI\n");
}

TEST_F(RaceFlowScreens, APauseEndsInACountdownByTapsAndByKeys) {
  Start(Rank);
  for (const char* pauseAndContinue :
       {"tap PauseButton; wait 1; tap ContinueButton", "wait 0.5; key Return; wait 1; key Return"}) {
    game.Run(pauseAndContinue);
    EXPECT_EQ(game.Run("dialog"), "GameResume\n");
    const float place = Car().moveLen;
    // The Escape comes during the resume countdown and must not shorten it. The car's place is
    // compared exactly, because it may not move at all before the HUD is back.
    EXPECT_NEAR(SecondsOf("key Escape; until GamePlayerUI"), 4.5, 0.15);
    EXPECT_EQ(Car().moveLen, place);
    EXPECT_FALSE(GameData::Instance()->IsPause());
  }
  EXPECT_EQ(game.Run("key Escape; dialog"), "GamePause\n");
}

// --- The pause's ways out, by taps alone and by the remote alone

class PauseJourneys : public RaceFlowScreens, public testing::WithParamInterface<std::string> {
 protected:
  // The parameter is the script command itself, so this runs for example "wait 0.6; tap
  // PauseButton".
  void Use(std::string_view button) { game.Run(fmt::format("wait 0.6; {} {}", GetParam(), button)); }
};

TEST_P(PauseJourneys, ARestartCostsStaminaAndLeavingCreditsNothing) {
  Start(Rank, "set Item.Strength 1; set Item.Coin 50; set Item.SpeedUp 3");
  for (const char* button : {"UseSpeedUpProp", "PauseButton", "RestartButton"}) Use(button);
  game.Run("until GameSkill; go");
  EXPECT_LT(CarManager::Instance()->playerUseTime, 1);
  // One of three speed-ups was used before the restart, and the new race does not give it back.
  EXPECT_EQ(TextAt("GamePlayerUI/BottomLeft/SpeedUpButton/Number"), "X2");

  // These 30 coins belong to the race that is about to be left. The save must still hold 50
  // afterwards, not 80.
  GameData::Instance()->SetCurCoin(30);
  PlayerData::Instance().SetSignInTimes(1);
  PlayerData::Instance().SetLastSignInDate(Calendar::Now().ToString());
  Use("PauseButton");
  Use("MenuButton");
  game.Run("until MainInterface");
  // A new object instead of the live instance, so that the counts are those that were really
  // saved.
  PlayerData disk;
  EXPECT_EQ(disk.GetItemNum(ItemType::Strength), 0);
  EXPECT_EQ(disk.GetItemNum(ItemType::Coin), 50);
  EXPECT_EQ(disk.GetItemNum(ItemType::SpeedUp), 2);
}

TEST_P(PauseJourneys, ARestartWithoutStaminaOffersSomeAndLeavesTheRacePausedUntilItIsPaid) {
  Start(Rank, "set Item.Strength 0");
  Use("PauseButton");
  const float place = Car().moveLen;
  Use("RestartButton");
  EXPECT_EQ(game.Run("dialog"), "GiftPackage\n");
  Use("GiftPackage/CancelButton");
  EXPECT_EQ(game.Run("dialog; get Item.Strength"), "GamePause\n0\n");

  // Buying stamina leads back to the pause and does not restart by itself. It takes another press
  // on restart, which then costs one of the units bought.
  Use("RestartButton");
  Use("GiftPackage/BuyButton");
  EXPECT_EQ(game.Run("dialog"), "GamePause\n");
  EXPECT_TRUE(GameData::Instance()->IsPause());
  EXPECT_EQ(Car().moveLen, place);
  const int bought = PlayerData::Instance().GetItemNum(ItemType::Strength);
  EXPECT_GT(bought, 0);

  Use("RestartButton");
  game.Run("until GameSkill");
  EXPECT_EQ(PlayerData().GetItemNum(ItemType::Strength), bought - 1);
}

INSTANTIATE_TEST_SUITE_P(ByTapsAndByKeys, PauseJourneys, testing::Values("tap", "press"),
                         [](const auto& info) { return info.param; });

TEST_F(RaceFlowScreens, AWinLeadsThroughTheHintAndTheRankingToTheEnding) {
  Start(Rank);
  Car(2).runningTime = 61.5F;
  Car(2).isFinish = true;
  Car().runningTime = 62.25F;
  Car().isFinish = true;
  // These cars get a running time but are not marked as finished, so the table must not show it.
  // The extra 500 puts car 4 ahead of the other two and therefore third.
  for (const int car : {1, 3, 4}) Car(car).runningTime = 62.25F;
  Car(4).moveLen += 500;
  for (const int car : {2, 0}) CrossTheLine(Car(car));
  EXPECT_TRUE(IsShown("HintInGame/Win"));

  EXPECT_NEAR(SecondsOf("key Escape; until GameRank"), 3, 0.15);
  EXPECT_FALSE(IsShown("GamePlayerUI"));
  EXPECT_EQ(Standing(Car(2)), "1 1:01:50");
  EXPECT_EQ(Standing(Car()), "2 1:02:25");
  EXPECT_EQ(Standing(Car(4)), "3 Un Finish");
  EXPECT_NEAR(SecondsOf("until GameEndingScore"), 5, 0.15);
}

TEST_F(RaceFlowScreens, AnEliminatedPlayerRanksBetweenTheSurvivorsAndThoseAlreadyOut) {
  Start(Weedout);
  CarManager& race = *CarManager::Instance();
  EXPECT_FALSE(IsShown("GamePlayerUI/Top/Progress"));
  // The last number picks the car and is left out for the player. Car 1 is last and the player
  // next to last, so the two time-outs below remove car 1 first and then the player.
  game.Run("place 100 0 1; place 300 0; place 600 0 2; place 900 0 3; place 1200 0 4");
  for (int round = 0; round < 2; ++round) {
    race.playerUseTime = race.totalUseTime;
    game.RunFrames(1);
  }
  EXPECT_TRUE(IsShown("HintInGame/Fail"));

  EXPECT_NEAR(SecondsOf("until GameRank"), 2, 0.15);
  // Drops the place digit and the space after it, leaving the time that the leading survivor must
  // share with the player.
  const std::string time = Standing(Car()).substr(2);
  EXPECT_EQ(Standing(Car(4)), "1 " + time);
  EXPECT_EQ(Standing(Car()), "4 " + time);
  EXPECT_EQ(Standing(Car(1)), "5 Finished");
}

// Takes the place of the real screens and counts the requests for the ending without opening it.
struct EndingCounter : RaceScreens {
  void OpenEndingScore() override { ++count; }
  int count = 0;
};

TEST_F(RaceFlowScreens, TheRankingAsksForTheEndingOnceThoughBothTheBackKeyAndItsTimerCloseIt) {
  Start(DualMeet);
  CrossTheLine(Car());
  game.Run("until GameRank");
  EXPECT_FALSE(IsShown("GameRank/Table/Rows/Row2"));

  const EndingCounter& endings = RaceScreens::Connect<EndingCounter>();
  GameRankControler::Instance()->Back();
  // The ranking closes by itself after 5 seconds, so waiting 6 gives its timer the chance to ask a
  // second time.
  game.Wait(6);
  EXPECT_EQ(endings.count, 1);
}

}  // namespace
}  // namespace brakkovar
