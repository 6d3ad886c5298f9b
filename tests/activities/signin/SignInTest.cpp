/*
 * Covers the daily sign-in: which day is due, what it pays and which tutorial steps wait for it.
 * The day count and the last date go into the save before Start or ReloadMenus, which decide from
 * them whether the player has signed in. Claiming then updates both and opens the reward dialog.
 */
#include "activities/ClaimJourney.h"
#include "ui/guide/UIGuideControllor.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;

class SignInTest : public ClaimJourney {
 protected:
  static void SignedBefore(int days, DateTime last) {
    Save().SetSignInTimes(days);
    Save().SetLastSignInDate(last.ToString());
  }

  void StartAtLevel(int level) {
    Save().SetCurrentChallengeLevel(level);
    Start("SignIn");
  }

  static constexpr double kHour = 3600;
  // This is 28 hours before the test clock's start at 12:00 on 15 March, so the next day is due
  // and the streak still holds.
  const DateTime yesterday{2024, 3, 14, 8};
};

TEST_F(SignInTest, TheTimeSinceTheLastSignInDecidesTheDay) {
  struct Case {
    int signedDays;
    double hoursAgo;
    bool isSigned;
    int today;
    int tomorrow;
  };
  Start();
  // Less than 24 hours counts as signed, up to 48 the next day is due, and from 48 on the count
  // restarts at day 1. Day 7 is followed by day 1. A count of 0 is unsigned however recent the
  // date, and a date in the future counts as signed.
  for (const Case& each : {Case{3, 23, true, 3, 4}, Case{3, 25, false, 4, 5}, Case{3, 47, false, 4, 5},
                           Case{3, 48, false, 1, 2}, Case{7, 25, false, 1, 2}, Case{7, 1, true, 7, 1},
                           Case{0, 1, false, 1, 2}, Case{3, -500, true, 3, 4}}) {
    SCOPED_TRACE(fmt::format("day {}, {} hours ago", each.signedDays, each.hoursAgo));
    // The waits in each round move the clock, so it is set anew. At 6 in the morning, 23 hours ago
    // is already the previous date, which shows that elapsed time decides and not the calendar
    // day.
    Calendar::Set({2025, 1, 1, 6});
    SignedBefore(each.signedDays, Calendar::Now().AddSeconds(-each.hoursAgo * kHour));
    ReloadMenus();
    EXPECT_EQ(GlobalConst::IsSignIn, each.isSigned);

    game.Run("tap SignInOnclick; wait 1");
    EXPECT_EQ(TextOf("Today/Heading/Day"), fmt::format("Day {}", each.today));
    EXPECT_EQ(TextOf("Tomorrow/Heading/Day"), fmt::format("Day {}", each.tomorrow));
    EXPECT_EQ(TextOf("SureButton/Label"), each.isSigned ? "Received" : "Receive");
    EXPECT_EQ(Shows("CloseButton"), each.isSigned);
    EXPECT_FALSE(Shows("Today/Received"));
    game.Run("tap SureButton; wait 1");
    EXPECT_EQ(Current(), each.isSigned ? "MainInterface" : "SignInReward");
    EXPECT_EQ(Save().GetSignInTimes(), each.today);
  }
}

TEST_F(SignInTest, TheRemoteSignsInOnceAndTheTimeOfTheDialogsCreationIsStored) {
  StartAtLevel(2);
  // The dialog exists since 12:00 and the claim comes at 13:00, yet the stored date below must
  // still read 12:00.
  Calendar::Set(Calendar::Now().AddSeconds(kHour));
  game.Run("key Return; wait 1; key Escape; wait 1");
  EXPECT_EQ(TextOf("Stage/Hint"), "Congratulations：Coinsx300、Shieldx1");
  game.Run("key Return; wait 1; press SignInOnclick; wait 1");
  EXPECT_TRUE(Shows("Today/Received"));
  game.Run("key Return; until MainInterface 0");

  // Exactly one day's award, although the dialog was opened and confirmed a second time.
  EXPECT_EQ(Held(ItemType::Coin), 300);
  EXPECT_EQ(Held(ItemType::ProtectShield), 1);
  EXPECT_THAT(*Save().GetLastSignInDate(), testing::StartsWith("2024-03-15 12:00"));
}

TEST_F(SignInTest, TheSeventhDayGivesAHeroOrItsFallbackToThoseWhoOwnOne) {
  // Six days signed and the last one yesterday make today the seventh.
  SignedBefore(6, yesterday);
  StartAtLevel(2);
  game.Run("tap SureButton; wait 1; tap GetButton; wait 1");
  EXPECT_THAT(Save().GetModelState(), ElementsAre(101, 301));
  EXPECT_EQ(Held(ItemType::Jewel), 0);

  // With 304 in the save the hero is replaced: the models stay as they are and 50 jewels are paid.
  // The scene is loaded again so that the dialog is built from the changed save.
  Save().SetModelState({101, 304});
  SignedBefore(6, yesterday);
  LoadingPage::Instance()->LoadScene();
  Start("SignIn");
  EXPECT_EQ(TextOf("Today/Cells/Cell1/Count"), "+50");
  game.Run("tap SureButton");
  EXPECT_THAT(Save().GetModelState(), ElementsAre(101, 304));
  EXPECT_EQ(Held(ItemType::Jewel), 50);
}

TEST_F(SignInTest, TheUpgradeStepWaitsForTheSignIn) {
  StartAtLevel(3);
  // Escape leaves the first dialog unclaimed, so it is reopened from its button. The guide is
  // awaited after the reward has been taken.
  game.Run("key Escape; wait 1; until MainInterface 0; tap SignInOnclick; wait 1; tap SureButton; wait 1");
  game.Run("tap GetButton; until UIGuide 0");
  EXPECT_TRUE(UIGuideControllor::Instance()->IsShowing(UIGuideType::MainInterfaceUpgradeGuide));
}

TEST_F(SignInTest, TheSecondHeroStepWaitsForTheSignIn) {
  StartAtLevel(4);
  game.Run("tap SureButton; wait 1; tap GetButton; until UIGuide 0");
  EXPECT_TRUE(UIGuideControllor::Instance()->IsShowing(UIGuideType::LeftRoleGuide));
}

}  // namespace
}  // namespace brakkovar
