/*
 * Checks the bar of stamina, coins and jewels, above all how stamina comes back with time: one
 * point every 300 seconds, up to ten. The save holds a stamp from which the point on its way is
 * counted, and the tests move either the stamp or the clock and then compare the points, the
 * stamp's age and the countdown. Time passes in three ways here: by running the game, by pausing
 * it, and by starting it again in a new process.
 */
#include "engine/scene/World.h"
#include "menus/MenuScene.h"
#include "menus/PropertyDisplayControllor.h"

namespace brakkovar {
namespace {

class TopBar : public MenuScene {
 protected:
  int Stamina() { return save.GetItemNum(ItemType::Strength); }
  static std::string Countdown() { return TextOf(PropertyDisplay, "AddStrength/Row/Timer"); }
  double StampAge() { return Calendar::Now().SecondsSince(DateTime(save.GetStrengthRecoverLT())); }

  // The clock jumps only between the two notices, so the game can learn of the missing time from
  // the resume alone. Negative seconds set the clock back.
  static void PauseFor(double seconds) {
    World::Get().NotifyAppPause(true);
    Calendar::Set(Calendar::Now().AddSeconds(seconds));
    World::Get().NotifyAppPause(false);
  }
};

TEST_F(TopBar, StaminaRecoversAcrossARestartAndGoesOnCounting) {
  save.SetItemNum(ItemType::Strength, 2);
  // 1180 seconds are three points and 280 seconds, so 2 becomes 5 with less than 20 seconds to go.
  // The wait of 20 then brings the sixth point and a new countdown.
  save.SetStrengthRecoverLT(Calendar::Now().AddSeconds(-1180).Ticks());
  Boot();
  EXPECT_EQ(TextOf(PropertyDisplay, "AddStrength/Row/Count"), "5");
  EXPECT_THAT(Countdown(), testing::StartsWith("0:1"));
  game.Run("wait 20");
  EXPECT_EQ(TextOf(PropertyDisplay, "AddStrength/Row/Count"), "6");
  EXPECT_THAT(Countdown(), testing::StartsWith("4:5"));
}

TEST_F(TopBar, APauseIsMadeUpForButAClockSetBackGrantsNothing) {
  struct Case {
    int stamina;
    double away;
    int recovered;
    double stampAge;
    std::string countdown;
  };
  // For 5 points and 1000 seconds, three points come back and 100 seconds remain, so 200 are left,
  // shown as 3:19 after the short wait. Points above the cap are kept but do not grow. A clock set
  // back moves the stamp to the present. The last row exceeds the range of a signed 32-bit count
  // of seconds and still leaves the right remainder of 110.
  const Case cases[] = {{5, 55, 5, 55, "4:04"},  {5, 1000, 8, 100, "3:19"},   {8, 1000, 10, 100, ""},
                        {25, 1000, 25, 100, ""}, {5, -100'000, 5, 0, "4:59"}, {0, 4e9 + 10, 10, 110, ""}};
  Boot();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.away);
    // From a stopped timer, so that its first tick comes at once.
    save.SetItemNum(ItemType::Strength, 10);
    PauseFor(0);
    save.SetItemNum(ItemType::Strength, each.stamina);
    save.SetStrengthRecoverLT(Calendar::Now().Ticks());
    PauseFor(each.away);
    // Compared before the game runs on, because the wait below would add to the stamp's age.
    EXPECT_NEAR(StampAge(), each.stampAge, 0.01);
    game.Run("wait 0.2");
    EXPECT_EQ(Stamina(), each.recovered);
    EXPECT_EQ(Countdown(), each.countdown);
  }
}

// Each start is a process of its own, which finds only what the last one saved as the game was closed.
TEST(TopBarRestarts, StaminaRecoversForTheTimeTheGameWasClosedButNotForAClockSetBack) {
  const DateTime noon(2024, 3, 15, 12);
  const auto secondsAfterNoon = [&](std::int64_t ticks) { return DateTime(ticks).SecondsSince(noon); };
  // The first, from a new save at noon, leaves three points.
  RunAsANewStart([&] {
    Driver game;
    MenuScene::PastTheTutorial(PlayerData::Instance());
    game.Run("until MainInterface");
    EXPECT_NEAR(secondsAfterNoon(PlayerData::Instance().GetStrengthRecoverLT()), 0, 1);
    PlayerData::Instance().SetItemNum(ItemType::Strength, 3);
  });

  // The stamp is when the point on its way began to come back. The third start is an hour before the second.
  struct Start {
    double at;  // seconds after noon, like the stamp
    int stamina;
    double stamp;
  };
  // After 1000 seconds, three points are due and the stamp moves on by 900. At -2600 the clock has
  // gone back: the six points stay and the stamp becomes the present. At -1950, 650 seconds later,
  // two more points are due and the stamp moves to -2000.
  for (const Start& start : {Start{1000, 6, 900}, {-2600, 6, -2600}, {-1950, 8, -2000}}) {
    SCOPED_TRACE(start.at);
    RunAsANewStart([&] {
      Driver game{{.date = noon.AddSeconds(start.at)}};
      game.Run("until MainInterface");
      EXPECT_EQ(PlayerData::Instance().GetItemNum(ItemType::Strength), start.stamina);
      EXPECT_NEAR(secondsAfterNoon(PlayerData::Instance().GetStrengthRecoverLT()), start.stamp, 1);
    });
  }
}

TEST_F(TopBar, APauseIsMadeUpForWhileARaceHidesTheBar) {
  save.SetItemNum(ItemType::Strength, 2);
  // 280 seconds before the start, 900 in the pause and 20 afterwards make 1200, which is four
  // points, although the bar is not on screen to count them.
  save.SetStrengthRecoverLT(Calendar::Now().AddSeconds(-280).Ticks());
  save.SetCurrentChallengeLevel(9);
  Boot();
  game.Run("tap ClassicGameOnClick; until GamePlayerUI; wait 0.5");
  PauseFor(900);
  game.Run("wait 20");
  EXPECT_EQ(Stamina(), 6);
}

TEST_F(TopBar, TheCountdownStartsWhenStaminaFallsFromTheCap) {
  Boot();
  // The time spent at the cap must not count towards a later point, so the stamp has to be renewed
  // at the moment the stamina falls.
  game.Run("wait 100");
  EXPECT_EQ(Countdown(), "");
  save.ReduceItemNum(ItemType::Strength, 1);
  EXPECT_EQ(StampAge(), 0);
  game.Run("wait 298.5");
  EXPECT_EQ(Countdown(), "0:01");
  game.Run("wait 1");
  EXPECT_EQ(Stamina(), 10);
  game.Run("wait 301");
  EXPECT_EQ(Stamina(), 10);
}

TEST_F(TopBar, CoinsCountOnFromWhatIsShownAndNoChangeIsMissedWhileHidden) {
  const auto shown = [] { return std::stoi(TextOf(PropertyDisplay, "AddCoin/Row/Count")); };
  save.SetItemNum(ItemType::Coin, 0);
  Boot();
  save.SetItemNum(ItemType::Coin, 1000);
  game.Run("wait 0.3");
  // The number is caught on its way to 1000. After the drop to 0 it must be below this value
  // within two frames, which rules out a count that first jumps to 1000.
  const int onTheWay = shown();
  EXPECT_THAT(onTheWay, testing::AllOf(testing::Gt(100), testing::Lt(900)));
  save.SetItemNum(ItemType::Coin, 0);
  game.RunFrames(2);
  EXPECT_THAT(shown(), testing::AllOf(testing::Gt(0), testing::Lt(onTheWay)));

  // The coins change while the bar is hidden, so it has to take up the new amount when it opens
  // again.
  Dialogs().HideModule(PropertyDisplay);
  save.SetItemNum(ItemType::Coin, 77);
  game.Run("open PropertyDisplay; wait 1");
  EXPECT_EQ(shown(), 77);
}

TEST_F(TopBar, ItsButtonsRespondOnEveryScreenThatShowsIt) {
  Boot();
  // The steps go to the hero detail and back, then to the map and a briefing, and out again by two
  // Escapes.
  for (const std::string step : {"tap ZaohuanButton", "tap BackButton", "tap LevelGameButton",
                                 "tap StartButton", "key Escape", "key Escape"}) {
    game.Run(step + "; wait 0.6");
    EXPECT_TRUE(FindButton("AddCoin")) << CurrentDialog();
  }
  game.Run("tap AddJewel; until Shop 1");
}

TEST_F(TopBar, TheFreeEditionTopsEverythingUp) {
  save.SetPayVersionType("VovivUruz");
  Boot();
  EXPECT_EQ(TextOf(PropertyDisplay, "AddJewel/Row/Count"), "9999999");
  // The amount is above the cap of 10, which limits only what time gives back.
  EXPECT_EQ(Stamina(), 99);
}

}  // namespace
}  // namespace brakkovar
