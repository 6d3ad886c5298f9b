/*
 * Checks that the activity hub, the marks on its rows and the tip on the main screen agree on what
 * is waiting, and that a claim pays once. Tests write progress into the save first and then call
 * Start, or ReloadMenus when the menus are already up, since the counts are worked out from the
 * save at that point. Open walks from the main screen into one activity, and the results are read
 * back from the hub and the save. Expected levels, scores and awards come from the data tables, so
 * edited tables need no edits here.
 */
#include "activities/ClaimJourney.h"
#include "activities/hub/ActivityControllor.h"
#include "data/tables/ClearanceRedPaperData.h"
#include "data/tables/GamePlayingActivityData.h"
#include "data/tables/LuckyNumbersData.h"
#include "data/tables/Reward.h"
#include "menus/MainInterfaceControllor.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;

class HubTest : public ClaimJourney {
 protected:
  HubTest() {
    // A sign-in dated now counts as done, which keeps the daily sign-in from being due when the
    // menus start.
    Save().SetSignInTimes(1);
    Save().SetLastSignInDate(Calendar::Now().ToString());
    Save().SetGamePlayingActivityInit(true);
  }

  static int Waiting() { return ActivityControllor::Instance()->TipCount(); }
  static bool IsMainScreenMarked() { return MainInterfaceControllor::Instance()->ActivityTips->IsActive(); }
  static std::vector<int> MarkedRows() {
    // Rows are numbered from 1 and collected in ascending order, so ElementsAre can list them as
    // they stand on screen.
    std::vector<int> rows;
    for (int row = 1; row <= 4; ++row) {
      const Node& hub = ActivityControllor::Instance()->GetNode();
      if (hub.Find(fmt::format("Well/ActivityItem{}/Mark", row))->IsActive()) rows.push_back(row);
    }
    return rows;
  }

  // The table keeps its target levels as text. An envelope is ready only once the current level
  // lies beyond its target, which is why tests add 1 to this.
  static int EnvelopeLevel(int id) { return std::stoi(ClearanceRedPaperData::Instance().GetTargetLevel(id)); }
  static int StageScore(int stage) { return GamePlayingActivityData::Instance().GetScore(stage); }

  void Open(int row, const std::string& press = "tap") {
    // The verb {0} serves both buttons, so a row can be opened by tap or by press. Open(4,
    // "press") presses ActivityOnClick and then ActivityItem4/GoButton.
    game.Run(fmt::format("{0} ActivityOnClick; wait 1; {0} ActivityItem{1}/GoButton; wait 1", press, row));
  }
};

TEST_F(HubTest, TheMarksFollowTheClaimsOfAllActivities) {
  Save().SetLuckyNumbersEightState(true);
  // One past the second target readies envelopes 1 and 2. With the lucky number that makes 3
  // claims in rows 1 and 4.
  Save().SetCurrentChallengeLevel(EnvelopeLevel(2) + 1);
  Start();
  EXPECT_EQ(Waiting(), 3);
  EXPECT_THAT(MarkedRows(), ElementsAre(1, 4));

  Open(4);
  // List items count from 0, so this is envelope 2. Envelope 1 still waits, and row 4 keeps its
  // mark until that one is claimed too.
  game.Run("tap ClearanceRePaperItem1/Ready/SureButton; wait 1");
  EXPECT_THAT(MarkedRows(), ElementsAre(1, 4));
  game.Run("press OnClick; wait 1; key Escape; wait 1");
  EXPECT_THAT(MarkedRows(), ElementsAre(1));
  EXPECT_TRUE(IsMainScreenMarked());

  game.Run("tap ActivityItem1/GoButton; wait 1; tap OnClick");
  EXPECT_EQ(Waiting(), 0);
  EXPECT_THAT(MarkedRows(), testing::IsEmpty());
  EXPECT_FALSE(IsMainScreenMarked());
}

TEST_F(HubTest, SwitchedOffActivitiesCannotBeOpenedAndCountNothing) {
  Save().SetLuckyNumbersOneState(true);
  Save().SetCurrentChallengeLevel(EnvelopeLevel(1) + 1);
  Save().SetGamePlayingActivityScore(StageScore(4));
  Start();
  for (const char* name :
       {"ExchangeActivity", "LuckyNumbersActivity", "GamePlayingActivity", "ClearanceRedPaper"}) {
    game.Run(fmt::format("host SetOpen{} false", name));
  }
  game.Wait(0.1);
  // Switching off does not touch menus that are already built, so the lucky number, the envelope
  // and the distance row still count. The distance row adds 1 however many of its stages are due.
  // Only the rebuild below drops all three.
  EXPECT_EQ(Waiting(), 3);

  ReloadMenus();
  EXPECT_EQ(Waiting(), 0);
  EXPECT_THAT(MarkedRows(), testing::IsEmpty());
  EXPECT_EQ(game.Run("open Activity; buttons"), "Activity/CloseButton\n");
}

TEST_F(HubTest, ALuckyNumberPaysItsOwnPrizeOnce) {
  Save().SetLuckyNumbersSixState(true);
  Save().SetLuckyNumbersOneSixEightState(true);
  Start();
  Open(1, "press");
  game.Run("press LuckyNumbersItem4/SureButton; wait 1");

  const LuckyNumbersData& table = LuckyNumbersData::Instance();
  EXPECT_EQ(Held(static_cast<ItemType>(table.GetAwardType(4))), table.GetAwardCount(4));
  // An untouched count for row 2 shows that the award was taken from the pressed row. This needs
  // rows 2 and 4 to award different item types.
  EXPECT_EQ(Held(static_cast<ItemType>(table.GetAwardType(2))), 0);
  EXPECT_FALSE(Shows("Well/Rows/LuckyNumbersItem4/SureButton"));
  ReloadMenus();
  // Two numbers were set and one was claimed, so one is left after the rebuild.
  EXPECT_EQ(Waiting(), 1);
  EXPECT_TRUE(Save().GetLuckyNumbersSixState());
}

TEST_F(HubTest, AnEnvelopeOpensOnceAfterItsLevelIsPassed) {
  // Standing on the target level is not enough; the envelope becomes ready at the level after it.
  Save().SetCurrentChallengeLevel(EnvelopeLevel(1));
  Start();
  EXPECT_EQ(Waiting(), 0);

  Save().SetCurrentChallengeLevel(EnvelopeLevel(1) + 1);
  ReloadMenus();
  Open(4, "press");
  // Each envelope says which level opens it, since replaying an early one does not.
  for (int id = 1; id <= 5; ++id) {
    // Envelope ids run from 1 while the list items are named from 0, hence id - 1.
    EXPECT_EQ(TextOf(fmt::format("List/View/Top/Content/ClearanceRePaperItem{}/Note", id - 1)),
              fmt::format("Pass level {} on the map", EnvelopeLevel(id)));
  }
  game.Run("key Return; wait 1; key Return; wait 2");
  const ClearanceRedPaperData& table = ClearanceRedPaperData::Instance();
  // An envelope may hold several awards, so Zip pairs the types with their counts. Exact equality
  // also catches a second payout.
  for (const Reward& award : Reward::Zip(table.GetAwardType(1), table.GetAwardCount(1))) {
    EXPECT_EQ(Held(award.Type()), award.count);
  }
  ReloadMenus();
  EXPECT_EQ(Waiting(), 0);
}

TEST_F(HubTest, TheSaveKnowsAnEnvelopeByItsLevelAndOneThatItLacksStaysShut) {
  Save().SetClearanceRedInit(true);
  // The three lists run in parallel. Index 1 is envelope 1, already taken, and index 2 is envelope
  // 2, still unclaimed. Envelopes 3 to 5 have no entry, so although all five levels are passed
  // just one is waiting, and claiming it sets index 2.
  Save().SetClearanceRedIds({1, EnvelopeLevel(1), EnvelopeLevel(2), 2, 3});
  Save().SetClearanceRedState({0, 0, 0, 0, 0});
  Save().SetClearanceRedAlreadyIsGet({0, 1, 0, 0, 0});
  Save().SetCurrentChallengeLevel(EnvelopeLevel(5) + 1);
  Start();
  EXPECT_EQ(Waiting(), 1);
  Open(4);
  game.Run("tap ClearanceRePaperItem1/Ready/SureButton");
  EXPECT_THAT(Save().GetClearanceRedAlreadyIsGet(), ElementsAre(0, 1, 1, 0, 0));
}

TEST_F(HubTest, DistanceStagesAreClaimedInTurnOnceTheyAreExceeded) {
  // Dividing the amount held by the stage's award gives the number of payouts: 0 before a claim, 1
  // after one, 2 if it were paid twice.
  const auto heldOfStage = [](int stage) {
    const GamePlayingActivityData& table = GamePlayingActivityData::Instance();
    return Held(static_cast<ItemType>(table.GetAwardType(stage))) / table.GetAwardCount(stage);
  };
  // A score equal to stage 3 exceeds only stages 1 and 2, so two claims empty the row.
  Save().SetGamePlayingActivityScore(StageScore(3));
  Start();
  Open(3);
  game.Run("tap GetBtn");
  EXPECT_EQ(Waiting(), 1);
  game.Run("tap GetBtn");
  EXPECT_FALSE(Shows("SureButton"));
  EXPECT_EQ(Waiting(), 0);

  // Twice the score of stage 4 exceeds both remaining stages. Each Return claims one of them, and
  // the loop at the end checks that no stage was paid twice.
  Save().SetGamePlayingActivityScore(2 * StageScore(4));
  ReloadMenus();
  EXPECT_THAT(MarkedRows(), ElementsAre(3));
  Open(3, "press");
  EXPECT_EQ(Part("Well/Road/Kart").LocalPosition().x, 267);
  game.Run("key Return; wait 1; key Return; wait 1");
  ReloadMenus();
  EXPECT_FALSE(IsMainScreenMarked());
  for (int stage = 1; stage <= 4; ++stage) EXPECT_EQ(heldOfStage(stage), 1) << stage;
}

}  // namespace
}  // namespace brakkovar
