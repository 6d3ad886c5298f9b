/*
 * Drives the daily missions through reports to their keeper and through the dialog. The missions
 * on show, their counts and their claimed states are kept in the save, and opening the menus
 * either carries them on or starts them afresh, depending on the date. The badge then tells how
 * many rewards are waiting.
 */
#include "activities/ClaimJourney.h"
#include "activities/dailymissions/DailyMissionCheckManager.h"
#include "activities/dailymissions/DailyMissionRewardControllor.h"
#include "race/control/RaceRoles.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;

class DailyMissionTest : public ClaimJourney {
 protected:
  static DailyMissionCheckManager& keeper() { return DailyMissionCheckManager::Instance(); }
};

TEST_F(DailyMissionTest, AClaimBringsOnTheNextMissionWithTheDaysCountAndTheLastStays) {
  Start();
  for (int i = 0; i < 500; ++i) RaceActivities::Get().CountPropUse();
  ReloadMenus();
  EXPECT_EQ(BadgeOf("MissionButton"), "1");

  // The tap on Waiting must pay nothing: the coins held afterwards are those of mission 1 alone.
  game.Run("tap MissionOnClick; wait 1; tap Mission2/Waiting; tap Mission1/Ready/SureButton; wait 1");
  EXPECT_EQ(Held(ItemType::Coin), keeper().Mission(1).missionRewardCount);
  // Mission 2 takes the place of mission 1 with the same 500 uses behind it, so it can be claimed
  // at once.
  EXPECT_EQ(BadgeOf("MissionButton"), "1");
  game.Run("press GetOnClick; wait 1; key Return; wait 1");
  EXPECT_EQ(Held(ItemType::Jewel), keeper().Mission(2).missionRewardCount);
  EXPECT_EQ(BadgeOf("MissionButton"), "");

  ReloadMenus();
  game.Run("press MissionOnClick; wait 1");
  EXPECT_THAT(Save().GetDailMissionCurMissionId(), ElementsAre(2, 3, 5));
  EXPECT_TRUE(Shows("Well/View/Mission1/Done"));
  EXPECT_EQ(TextOf("Well/View/Mission1/Content/Bar/Label"),
            fmt::format("{0}/{0}", keeper().Mission(2).missionTarget));
}

TEST_F(DailyMissionTest, ProgressLastsUntilTheMenusOpenOnAnotherDate) {
  struct Case {
    const char* chosenAt;
    DateTime now;
    bool isSameDay;
  };
  Start();
  // The date decides, not the time gone by: almost 24 hours within one day keep the progress,
  // while one minute across midnight ends it. The other cases change the year, change the month
  // but not the day number, and go back by a day.
  for (const Case& each :
       {Case{"2024-03-15 00:00:01", {2024, 3, 15, 23, 58}, true},
        Case{"2024-03-15 23:59:00", {2024, 3, 16}, false}, Case{"2024-12-31 23:00:00", {2025, 1, 1}, false},
        Case{"2024-02-15 12:00:00", {2024, 3, 15, 12}, false},
        Case{"2024-03-15 12:00:00", {2024, 3, 14, 12}, false}}) {
    SCOPED_TRACE(each.chosenAt);
    Save().SetDailyMissionDateTime(each.chosenAt);
    Save().SetDailyMissionCurMissionId({1, 4, 5});
    Save().SetDailyMissionCurNum({2, 2, 99, 99, 0, 0});
    // Lists count from 0 and missions from 1, so the third entry marks mission 3 as claimed.
    Save().SetDailyMissionState({0, 0, 1, 0, 0, 0});
    Calendar::Set(each.now);
    ReloadMenus();
    // Missions 1 and 2 both count prop use: one report turns 2, 2 into 3, 3 on the same day, and
    // 0, 0 into 1, 1 after a fresh start.
    keeper().Check(DailyMissionType::UseProp, 1);

    EXPECT_EQ(Save().GetDailMissionCurMissionId(), each.isSameDay ? IntList({1, 4, 5}) : IntList({1, 3, 5}));
    EXPECT_EQ(Save().GetDailyMissionCurNum(),
              each.isSameDay ? IntList({3, 3, 99, 99, 0, 0}) : IntList({1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(keeper().Mission(3).isGetReward, each.isSameDay);
    EXPECT_EQ(BadgeOf("MissionButton"), each.isSameDay ? "1" : "");
  }
}

TEST(DailyMissionKeeper, AReportBeforeTheMenusLeavesTheSavedProgressAlone) {
  const IntList counts{2, 2, 1, 1, 0, 0};
  PlayerData::Instance().SetDailyMissionCurNum(counts);
  DailyMissionCheckManager::Instance().Check(DailyMissionType::UseProp, 1);
  EXPECT_EQ(PlayerData::Instance().GetDailyMissionCurNum(), counts);
}

TEST_F(DailyMissionTest, ARowThatIsSlidingWhenTheDialogGoesIsBackInPlace) {
  Start();
  keeper().Check(DailyMissionType::UseProp, keeper().Mission(1).missionTarget);
  game.Run("tap MissionOnClick; wait 1; tap GetOnClick");
  // The node is switched off without closing the dialog through the stack, so Part can still reach
  // the row below.
  Dialogs().DialogOf(UISceneModuleType::DailyMission)->GetNode().SetActive(false);
  game.Wait(1);
  EXPECT_EQ(Part("Well/View/Mission1").LocalPosition().x, 0);
}

TEST_F(DailyMissionTest, TheRewardPopupOnlyShowsAndOnlyItsButtonClosesIt) {
  Start();
  DailyMissionRewardControllor::Instance()->InitData("jewel_1", 12);
  game.Run("open DailyMissionReward; key Escape; wait 1");
  EXPECT_EQ(TextOf("Stage/Caption/Count"), "x12");
  game.Run("tap GetButton; until MainInterface 0");
  // The popup announces twelve jewels but adds none to the save.
  EXPECT_EQ(Held(ItemType::Jewel), 0);
}

TEST(DailyMissionDraw, NumbersAreDistinctAndNeverMoreThanTheRangeHolds) {
  // Nine numbers are asked for, but the upper end is exclusive, so 2 to 5 holds three.
  EXPECT_THAT(DailyMissionCheckManager::RandomCountInRange(9, 2, 5), testing::UnorderedElementsAre(2, 3, 4));
}

}  // namespace
}  // namespace brakkovar
