/*
 * Plays the egg dialog by tap and by remote, and moves the clock to check its waits and its daily
 * swings. OpenEgg puts in data with two swings a day and opens the dialog; Smash then plays one
 * swing up to the taking of the prize. ComeBackAt changes the time while the game is out of focus,
 * and the tests then read the texts, the badge and the save.
 */
#include "activities/PrizeJourney.h"
#include "engine/platform/Calendar.h"
#include "engine/scene/World.h"

namespace brakkovar {
namespace {

class SmashEggTest : public PrizeJourney {
 protected:
  // Of its three prizes only the pears can be drawn.
  void OpenEgg(std::string_view intervals) {
    // The first prize has weight 0, and the second is a real gift, which the draw leaves out in
    // spite of its 900. The doubled braces are literal ones for fmt. The data is replaced before
    // Start, so the main screen's badge already follows it.
    OverrideAsset("Data/SmashEggData.json", fmt::format(R"({{
      "title": "Egg", "Des": "", "IntervalTime": "{}", "TotalTime": 2, "AwardItem": [
        {{"name": "", "rewardId": 10, "rewardCount": 1, "weight": 0, "isTrueGift": false}},
        {{"name": "", "rewardId": 12, "rewardCount": 1, "weight": 900, "isTrueGift": true}},
        {{"name": "", "rewardId": 11, "rewardCount": 7, "weight": 1, "isTrueGift": false}}]}})",
                                                        intervals));
    Start();
    EXPECT_EQ(BadgeOf("SmashEggButton"), "1");
    game.Run("tap SmashEggButton; wait 0.5");
  }

  // The player leaves the game, and comes back to it at another time.
  static void ComeBackAt(DateTime moment) {
    // The clock changes between losing and regaining focus, because the return is what makes the
    // dialog look at the time again.
    World::Get().NotifyAppFocus(false);
    Calendar::Set(moment);
    World::Get().NotifyAppFocus(true);
  }

  void Smash() { game.Run("tap StartButton; until AwardItemBox 2; tap GetButton; wait 2"); }
};

TEST_F(SmashEggTest, ADayOfSmashesByTapAndByRemote) {
  OpenEgg("0|60");
  // While the hammer is at work, neither the close button nor Escape may leave the dialog, and the
  // pears are not paid yet.
  game.Run("tap StartButton; tap CloseButton; key Escape; wait 1");
  EXPECT_EQ(Current(), "SmashEgg");
  EXPECT_EQ(Held(ItemType::Pear), 0);
  game.Run("until AwardItemBox 0.5; tap GetButton; wait 2; key Escape");
  EXPECT_EQ(Current(), "SmashEgg");
  EXPECT_EQ(Held(ItemType::Pear), 7);
  EXPECT_TRUE(Shows("GrayButton") && Shows("Stage/FullEgg"));

  game.Run("tap CloseButton");
  EXPECT_EQ(BadgeOf("SmashEggButton"), "");
  // The wait runs out with the dialog closed, so the badge has to return without it.
  game.Run("wait 60");
  EXPECT_EQ(BadgeOf("SmashEggButton"), "1");
  game.Run("press SmashEggButton; wait 1");
  EXPECT_EQ(TextOf("Time"), "Smash Egg");
  game.Run("key Return; until AwardItemBox 2; wait 1; key Return; wait 2");
  EXPECT_EQ(Held(ItemType::Pear), 14);
  EXPECT_EQ(TextOf("Time"), "Come back tomorrow");
  game.Run("key Return; until MainInterface 0");
  EXPECT_EQ(BadgeOf("SmashEggButton"), "");
}

TEST_F(SmashEggTest, OnlyALaterDateBringsNewSwingsAndSettingTheClockBackLengthensTheWait) {
  Calendar::Set({2024, 12, 31, 22});
  OpenEgg("0|60");
  Smash();
  const DateTime smashed = DateTime(Save().GetLastSmashRecoverLT());
  ComeBackAt(smashed.AddSeconds(-3600));
  game.Wait(1);
  // Going back an hour adds it to the wait: 3600 + 60 seconds, written as 61 minutes.
  EXPECT_EQ(TextOf("Time"), "61:00");
  EXPECT_TRUE(Shows("GrayButton"));
  ComeBackAt(smashed.AddSeconds(60));
  EXPECT_EQ(TextOf("Time"), "Smash Egg");
  // This uses up the second of two swings, so from here on a new date is needed, not a longer
  // wait.
  Smash();

  for (const DateTime moment :
       {DateTime(2024, 12, 31, 23, 59, 58), DateTime(2024, 12, 30), DateTime(2023, 12, 31)}) {
    ComeBackAt(moment);
    EXPECT_EQ(TextOf("Time"), "Come back tomorrow") << moment.ToString();
    EXPECT_EQ(TextOf("SwingsLeft/Count"), "0");
  }
  EXPECT_EQ(BadgeOf("SmashEggButton"), "");
  // A later date although its month and day numbers are smaller. Both swings come back, the used
  // count is cleared and the new date is saved.
  ComeBackAt({2025, 1, 1});
  EXPECT_EQ(TextOf("Time"), "Smash Egg");
  EXPECT_EQ(TextOf("SwingsLeft/Count"), "2");
  EXPECT_EQ(BadgeOf("SmashEggButton"), "1");
  EXPECT_EQ(Save().GetUseSmashTime(), 0);
  EXPECT_THAT(Save().GetLastSmashDate(), testing::StartsWith("2025-01-01"));
}

TEST_F(SmashEggTest, ASmashStartsFromAWholeEggAndOneThatIsReadyAtOnceWaitsForTheHammer) {
  OpenEgg("0");
  // Sets the stage as a finished smash would leave it, so that the next one has to put the whole
  // egg back.
  for (const char* left : {"Stage/HalfEgg", "Stage/Effect"}) Part(left).SetActive(true);
  Part("Stage/FullEgg").SetActive(false);
  game.Run("tap StartButton; wait 0.5");
  EXPECT_TRUE(Shows("Stage/FullEgg") && Shows("Stage/Hammer"));
  EXPECT_FALSE(Shows("Stage/HalfEgg") || Shows("Stage/Effect"));

  // With no wait between swings, the cooldown would not hold back this second tap; seven pears and
  // one used swing show that it started nothing.
  game.Run("tap StartButton; key Escape; until AwardItemBox 2; tap GetButton; wait 3");
  EXPECT_EQ(Held(ItemType::Pear), 7);
  EXPECT_EQ(Save().GetUseSmashTime(), 1);
  game.Run("key Escape; until MainInterface 0");
}

}  // namespace
}  // namespace brakkovar
