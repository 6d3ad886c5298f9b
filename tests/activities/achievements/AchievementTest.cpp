/*
 * Plays the achievements dialog and checks the counts kept in the save. A test reports amounts to
 * the check manager or changes what the player holds, then reads the saved progress, the main
 * screen's badge or the dialog's rows. Tests call Start before the changes they expect to count,
 * and the row helpers need the achievements dialog to be the current one.
 */
#include "activities/ClaimJourney.h"
#include "activities/achievements/AchievementCheckManager.h"
#include "data/tables/AchievementData.h"

namespace brakkovar {
namespace {

using enum AchievementType;

class AchievementTest : public ClaimJourney {
 protected:
  static constexpr float kRowPitch = 115;

  static void Report(AchievementType type, int num) { AchievementCheckManager::Instance().Check(type, num); }
  static int Target(int id) { return AchievementData::Instance().GetTargetNum(id); }
  static int SlotOf(AchievementType type) { return static_cast<int>(type) - 1; }
  // Each kind owns three consecutive ids, one per level, counted from 1: slot 0 has 1 to 3, and
  // slot 1 has 4 to 6.
  static int FirstRowOf(AchievementType type) { return 3 * SlotOf(type) + 1; }
  static int Progress(AchievementType type) {
    return static_cast<int>(Save().GetAchievementCurrentNum(SlotOf(type)));
  }
  // Rows are named by slot and not by place, so the name still finds the same kind after the list
  // has been reordered.
  static std::string Row(AchievementType type) {
    return fmt::format("List/View/Top/Content/AchievementItem{}", SlotOf(type));
  }
  // Undoes the list's layout: y 110 gives place 0, and y -1155 gives (110 + 1155) / 115 = 11, the
  // last of twelve.
  static float PlaceOf(AchievementType type) { return (110 - Part(Row(type)).LocalPosition().y) / 115; }
};

TEST_F(AchievementTest, NothingCountsBeforeTheMenusAndAShortListOfSlotsStartsAfresh) {
  Save().SetAchievementIds({2, 5});
  Save().SetAchievementCurrentNum({7, 7});
  game.BootIfDue();
  Save().AddItemNum(ItemType::Coin, 50);
  // Still the 7 that was put in the save, so the 50 coins were not counted.
  EXPECT_EQ(Progress(CollectCoin_Total), 7);

  Start();
  EXPECT_THAT(Save().GetAchievementIds(), testing::ElementsAre(1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34));
  EXPECT_EQ(Progress(CollectCoin_Total), 0);
}

TEST_F(AchievementTest, AmountsAddUpValuesReplaceAndBothStopAtTheTarget) {
  Start();
  // Both kinds get the same two numbers: the jewels add up to 5, while the reported star count
  // ends as the latest value, 2.
  for (const int num : {3, 2}) {
    Save().AddItemNum(ItemType::Jewel, num);
    Report(Level_Star_Count_Total, num);
  }
  EXPECT_EQ(Progress(CollectJewel_Total), 5);
  EXPECT_EQ(Progress(Level_Star_Count_Total), 2);
  EXPECT_EQ(BadgeOf("AchievementButton"), "");

  Report(Level_Star_Count_Total, 1000);
  // A smaller value after the target is reached must not take the finished level back.
  Report(Level_Star_Count_Total, 1);
  EXPECT_EQ(Progress(Level_Star_Count_Total), Target(FirstRowOf(Level_Star_Count_Total)));
  EXPECT_EQ(BadgeOf("AchievementButton"), "1");
}

TEST_F(AchievementTest, EachLevelPaysWhatItsRowShowedAndTheLastEndsTheKind) {
  Start();
  int coins = 0;
  int jewels = 0;
  for (int id = FirstRowOf(RankWinCount); id < FirstRowOf(RankWinCount) + 3; ++id) {
    // Neighbouring ids differ in parity, so the levels switch between touch and remote.
    const std::string press = id % 2 == 0 ? "tap " : "press ";
    Report(RankWinCount, Target(id));
    game.Run(press + "AchieveOnClick; wait 1");
    // A row that can be claimed stands first; once claimed, it is expected at the far end.
    EXPECT_EQ(PlaceOf(RankWinCount), 0);
    coins += std::stoi(TextOf(Row(RankWinCount) + "/Content/CoinCount").substr(1));
    jewels += std::stoi(TextOf(Row(RankWinCount) + "/Content/JewelCount").substr(1));

    game.Run(press + "GetOnClick; wait 1.5");
    EXPECT_EQ(Held(ItemType::Coin), coins);
    EXPECT_EQ(Held(ItemType::Jewel), jewels);
    EXPECT_EQ(Progress(RankWinCount), Target(id));
    EXPECT_EQ(PlaceOf(RankWinCount), 11);
    game.Run("key Escape; wait 1");
  }
  // Coins paid as rewards count towards the coin achievement too.
  EXPECT_EQ(Progress(CollectCoin_Total), coins);

  ReloadMenus();
  Report(RankWinCount, 1);
  EXPECT_EQ(BadgeOf("AchievementButton"), "");
  game.Run("tap AchieveOnClick; wait 1");
  EXPECT_TRUE(Shows(Row(RankWinCount) + "/Done"));
}

TEST_F(AchievementTest, HeroesAreCountedAgainAfterAClaim) {
  Start();
  for (const int hero : {104, 201, 301}) Save().UpdateModelState(hero);
  game.Run("tap AchieveOnClick; wait 1; tap AchievementItem3/Ready/SureButton; wait 1.5");
  game.Run("tap AchievementItem4/Ready/SureButton; wait 1.5");
  EXPECT_EQ(Progress(Role_Count_Total), 3);
  EXPECT_EQ(Progress(AnyRole_Level), 4);
}

TEST_F(AchievementTest, TheRemoteGlidesThroughRowsWithNothingToClaimAndReopeningReturnsToTheTop) {
  Start();
  game.Run("tap AchieveOnClick; wait 1");
  const auto scrolled = [] { return Part("List/View/Top/Content").LocalPosition().y; };
  for (int i = 0; i < 3; ++i) game.Press(Key::Down);
  game.Wait(1);
  const float before = scrolled();
  game.Press(Key::Down);
  // A tenth of a second in, the list must be under way but not there: more than 10 and less than
  // 105 past its start. At 0.3 seconds it has moved one whole row.
  game.Wait(0.1);
  EXPECT_GT(scrolled(), before + 10);
  EXPECT_LT(scrolled(), kRowPitch - 10 + before);
  game.Wait(0.2);
  EXPECT_NEAR(scrolled(), before + kRowPitch, 0.1);

  // Each move during a glide sets off afresh from where the list has got to.
  for (int i = 0; i < 8; ++i) game.Press(Key::Down);
  EXPECT_THAT(game.Run("focus"), testing::HasSubstr("AchievementItem11/"));
  game.Wait(0.3);
  // With the last of the twelve rows in focus, the list rests 9.2 rows down, at 1058.
  EXPECT_NEAR(scrolled(), (12.9 - 3.7) * kRowPitch, 0.1);

  game.Run("key Return; key Escape; wait 1; tap AchieveOnClick; wait 1");
  EXPECT_EQ(Held(ItemType::Coin), 0);
  EXPECT_LT(scrolled(), 1);
}

}  // namespace
}  // namespace brakkovar
