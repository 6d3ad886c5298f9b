/*
 * Drives a running race and checks what its HUD shows and does. A test starts a race, then acts
 * through driver scripts, raw pointer events or direct writes to the race and save singletons,
 * runs some frames, and reads the result back from scene nodes, the car, the save or the pool. The
 * frames in between matter, because the HUD catches up with changed race state as the game runs.
 * The time text cases stand apart and need no race.
 */
#include <cmath>
#include <initializer_list>

#include "data/save/PlayerData.h"
#include "data/tables/BuySkillData.h"
#include "data/tables/PropConfigData.h"
#include "driver/OnScreen.h"
#include "engine/scene/Pool.h"
#include "race/cars/CarMove.h"
#include "race/control/CarManager.h"
#include "race/control/GameData.h"
#include "race/control/RaceRoles.h"
#include "race/items/ItemBase.h"
#include "race/props/PropControl.h"
#include "racescreens/RunningRace.h"
#include "racescreens/TimeText.h"
#include "racescreens/drops/DropCoinItem.h"
#include "racescreens/drops/DropSceneItemManager.h"

namespace brakkovar {
namespace {

using enum GameLevelModel;
using Hud = RunningRace;

constexpr const char* kTimer = "GamePlayerUI/TopLeft/Clock/Timer";
constexpr const char* kTimeDown = "GamePlayerUI/Top/TimeDown";

int Held(ItemType item) {
  return PlayerData::Instance().GetItemNum(item);
}

// The finger number keeps two touches apart, so one can stay down while the other taps. The two
// frames let the game take in the event before the caller checks anything.
void Touch(int finger, const std::string& action, bool down) {
  const Vec2 point = ScreenPointOf(*FindButton(action));
  down ? Input::PostPointerDown(finger, point) : Input::PostPointerUp(finger, point);
  RunFrames(2);
}

// Moves the budget and leaves the time used alone, so the time left becomes exactly `seconds`
// without the race clock jumping.
void LeaveSeconds(float seconds) {
  CarManager& race = *CarManager::Instance();
  race.totalUseTime = race.playerUseTime + seconds;
}

TEST(TimeText, DropsWhatIsLessThanAHundredthAndNeverReadsBelowZero) {
  struct Case {
    float seconds;
    const char* clock;
    const char* shortClock;
  };
  // A race that times out stops a step past its budget, so the time left ends just below zero.
  constexpr float kOneStepOver = -1.0F / 60;
  // Hundredths are cut, not rounded: 83.456 gives 1 minute, 23 seconds and 45 hundredths, and the
  // short form folds the minute into 83 seconds. NaN has a row of its own because it compares
  // false with everything, so a plain test for less than zero would let it through.
  for (const Case& c : std::initializer_list<Case>{{3.25F, "0:03:25", "3:25"},
                                                   {83.456F, "1:23:45", "83:45"},
                                                   {85.0625F, "1:25:06", "85:06"},
                                                   {0, "0:00:00", "0:00"},
                                                   {-0.005F, "0:00:00", "0:00"},
                                                   {kOneStepOver, "0:00:00", "0:00"},
                                                   {-75.5F, "0:00:00", "0:00"},
                                                   {std::nanf(""), "0:00:00", "0:00"}}) {
    EXPECT_EQ(SecondsToTimeStr(c.seconds), c.clock) << c.seconds;
    EXPECT_EQ(SecondsToShortTimeStr(c.seconds), c.shortClock) << c.seconds;
  }
}

TEST_F(Hud, OneFingerSteersWhileAnotherFiresAndTheLatestDirectionWins) {
  Start(Rank);
  game.Run("give Mine");
  Touch(1, "LeftDown", true);
  Touch(2, "UsePropOnClick", true);
  Touch(2, "UsePropOnClick", false);
  // Finger 1 has been down all along, so a press and release by finger 2 elsewhere must not end
  // the steering.
  EXPECT_TRUE(Car().isTurnLeft);
  EXPECT_EQ(GameData::Instance()->ItemUseCount(), 1);
  EXPECT_FALSE(IsShown("GamePlayerUI/BottomRight/PropButton/Icon"));

  Touch(2, "RightDown", true);
  EXPECT_FALSE(Car().isTurnLeft);
  // The older direction is let go while the newer is still held. Its release must not clear the
  // steering that finger 2 took over.
  Touch(1, "LeftDown", false);
  EXPECT_TRUE(Car().isTurnRight);
  Touch(2, "RightDown", false);
  EXPECT_FALSE(Car().isTurnRight);
}

TEST_F(Hud, AKeyThatIsLetGoDuringAPauseStopsSteering) {
  Start(Rank);
  game.Run("key Left down; wait 0.1");
  EXPECT_TRUE(Car().isTurnLeft);
  // The key goes up while the pause is open, so the HUD has to notice on its return that the key
  // is no longer held.
  game.Run("key Escape; key Left up; key Escape; until GamePlayerUI; wait 0.1");
  EXPECT_FALSE(Car().isTurnLeft);
}

TEST_F(Hud, TheDownKeyGoesRoundTheButtonsThatCanBeClicked) {
  Start(Rank);
  game.Wait(0.5);
  std::vector<std::string> round;
  // The name is noted before each press, so the first entry is the button focused at the start.
  // Six buttons take part, and the seventh entry shows that the focus wraps round.
  for (int i = 0; i < 7; ++i) {
    round.push_back(FocusedButton()->GetNode().Name());
    game.Press(Key::Down);
  }
  EXPECT_THAT(round, testing::ElementsAre("PauseButton", "FlyBombButton", "SpeedUpButton", "ShieldButton",
                                          "PropButton", "GiftButton", "PauseButton"));
}

TEST_F(Hud, TheFirstLevelLeavesTheButtonsToTheTutorial) {
  // Start sets CurrentChallengeLevel to 20 before it runs this set-up, so the 1 given here is the
  // value that counts.
  Start(Rank, "set CurrentChallengeLevel 1");
  EXPECT_EQ(game.Run("buttons"), "");
  game.Run("guide GamePlayerUILeftGuide; tap GamePlayerUILeftGuideBtnOnClick");
  EXPECT_EQ(game.Run("buttons"), "GamePlayerUI/BottomLeft/LeftButton\n");
}

TEST_F(Hud, ABeginnersEndlessRunHasAllButtons) {
  Start(WuJing, "set CurrentChallengeLevel 1");
  EXPECT_EQ(RespondingButtons().size(), 8);
  EXPECT_FALSE(IsShown("GamePlayerUI/TopRight/MissionBoard"));
}

TEST_F(Hud, ShowsEachCarOfADuelOnTheBarAndThePlayersPlace) {
  Start(DualMeet);
  // Half the path puts the other car well ahead of the player, who has just started and so must
  // read as second. Number and suffix are separate texts and are joined for the check.
  Car(1).moveLen = CarManager::Instance()->totalPathLen / 2;
  game.RunFrames(9);
  EXPECT_EQ(TextAt("GamePlayerUI/TopLeft/Rank/Place") + TextAt("GamePlayerUI/TopLeft/Rank/Suffix"), "2nd");
  EXPECT_NEAR(At("GamePlayerUI/Top/Progress/Player").LocalPosition().x, -6, 1);
  EXPECT_NEAR(At("GamePlayerUI/Top/Progress/Point/Car1").LocalPosition().x, 75, 1);
  EXPECT_FALSE(IsShown("GamePlayerUI/Top/Progress/Point/Car2"));
  EXPECT_FALSE(IsShown(kTimer));
}

TEST_F(Hud, TheLastTenSecondsReplaceTheTimerUntilTimeIsAdded) {
  Start(WuJing);
  // The extra 0.3 keeps the first frame above ten seconds, so the ordinary timer can be seen
  // before the large countdown takes its place.
  LeaveSeconds(10.3F);
  game.RunFrames(1);
  EXPECT_TRUE(IsShown(kTimer));
  ASSERT_TRUE(game.Until([] { return IsShown(kTimeDown); }, 1));
  EXPECT_EQ(TextAt(kTimeDown), "10");
  EXPECT_FALSE(IsShown(kTimer));
  game.Wait(1.5);
  EXPECT_EQ(TextAt(kTimeDown), "8");

  LeaveSeconds(20);
  game.RunFrames(2);
  EXPECT_FALSE(IsShown(kTimeDown));
  EXPECT_TRUE(IsShown(kTimer));
  // A little race time has passed since 20 seconds were set, so the clock reads 19 and some
  // hundredths. Those depend on the frames run and are left out.
  EXPECT_THAT(TextAt(kTimer), testing::StartsWith("0:19:"));
}

TEST_F(Hud, AStockButtonTakesStockThenJewelsAndCoolsDownInRaceTime) {
  const int price = std::stoi(BuySkillData::Instance().GetCost(ItemType::FlyBomb));
  const float cooldown = PropConfigData::Instance().GetSkillTime(PropType::FlyBmob);
  const std::string button = "GamePlayerUI/BottomLeft/FlyBombButton";
  // One bomb in stock, and jewels for one more but not for two. At a price of 10 that is 19
  // jewels: the first purchase leaves 9, which is too few for the next.
  Start(Rank, fmt::format("set Item.FlyBomb 1; set Item.Jewel {}", 2 * price - 1));
  EXPECT_EQ(TextAt(button + "/Number"), "X1");

  // The ten seconds pass inside the pause. If they counted towards the cooldown, the tap half a
  // second before its end would already buy a bomb.
  game.Run("tap UseFlyBmobProp; key Escape; wait 10; key Escape; until GamePlayerUI");
  game.Wait(cooldown - 0.5);
  game.Run("tap UseFlyBmobProp");
  EXPECT_EQ(Held(ItemType::FlyBomb), 0);
  EXPECT_EQ(Held(ItemType::Jewel), 2 * price - 1);
  EXPECT_TRUE(IsShown(button + "/JewelCost"));
  EXPECT_FALSE(IsShown(button + "/Number"));

  game.Run("wait 0.5; tap UseFlyBmobProp");
  EXPECT_EQ(Held(ItemType::Jewel), price - 1);
  // The cooldown is over here, so the tap fails for want of jewels alone, and it must not set off
  // a new cooldown either.
  game.Wait(cooldown + 0.1);
  game.Run("tap UseFlyBmobProp");
  EXPECT_EQ(Held(ItemType::Jewel), price - 1);
  EXPECT_FALSE(IsShown(button + "/Wipe"));
}

TEST_F(Hud, NothingIsTakenForASpeedUpThatRunsOrAShieldThatIsNotOnSale) {
  Start(Rank, "set Item.SpeedUp 2; set Item.ProtectShield 0; set Item.Jewel 99");
  // The running speed-up comes from the script and not from the stock, so a count below 2 could
  // only mean that the tap spent one.
  game.Run("give Mine; prop SpeedUp; tap UseSpeedUpProp; tap UseShieldProp; tap UsePropOnClick");
  EXPECT_EQ(Held(ItemType::SpeedUp), 2);
  EXPECT_EQ(Held(ItemType::Jewel), 99);
  EXPECT_FALSE(Car().propCon->isShield);
  EXPECT_EQ(TextAt("GamePlayerUI/BottomLeft/ShieldButton/Number"), "X0");
  EXPECT_NE(Car().propCon->curHavePropId, 0) << "the held prop is locked during a speed-up";
}

TEST_F(Hud, ABeginnerIsRemindedOfAPropHeldForTenSeconds) {
  Start(DualMeet, "set CurrentChallengeLevel 5");
  // The two mines are held for 14.5 seconds together, but the second for only 9.5. No reminder yet
  // shows that the ten seconds start again with each prop.
  EXPECT_EQ(game.Run("give Mine; wait 5; tap UsePropOnClick; give Mine; wait 9.5; dialog"), "GamePlayerUI\n");
  game.Run("until UIGuide 1; tap GamePlayerUIUseCurPropGuideBtnOnClick");
  // The second use comes from the tap on the guide itself, which also has to let the race go on.
  EXPECT_EQ(GameData::Instance()->ItemUseCount(), 2);
  EXPECT_FALSE(GameData::Instance()->IsPause());
}

TEST_F(Hud, TheReminderStaysAwayFromTheFinishHint) {
  Start(Rank, "set CurrentChallengeLevel 5");
  game.Run("give Mine; wait 9");
  // The player crosses last and comes fourth, which is no win. The mine has then been held for
  // over nine seconds, so the reminder would fall due during the 1.3 seconds in which the hint is
  // open.
  for (const int car : {1, 2, 3, 0}) CrossTheLine(Car(car));
  ASSERT_FALSE(GameData::Instance()->IsWin);
  EXPECT_EQ(game.Run("wait 1.3; dialog"), "HintInGame\n");
}

TEST_F(Hud, ATipIsDroppedWhileAnotherShows) {
  Start(Rank);
  RaceHud::Get().ShowBeHit(PropType::Mine);
  game.Wait(1.3);
  RaceHud::Get().ShowHit(PropType::Missile);
  EXPECT_FALSE(IsShown("GamePlayerUI/Top/Tips/Hit"));
  // The first tip still stands after 1.3 seconds and is gone after 1.6, when the same call that
  // was dropped before gets through.
  game.Wait(0.3);
  RaceHud::Get().ShowHit(PropType::Missile);
  EXPECT_TRUE(IsShown("GamePlayerUI/Top/Tips/Hit"));
  EXPECT_FALSE(IsShown("GamePlayerUI/Top/Tips/BeHit"));
}

TEST_F(Hud, TheBurstsScatterRoadCoinsInARingAndOverAllLanes) {
  Start(Rank);
  const auto coins = [] {
    std::vector<Vec3> places;
    // Pooled coins stay children of the pool while inactive, so only active ones count. Start has
    // switched off the pickups laid on the road, which leaves the bursts as the source of what is
    // found.
    for (const Ref<Node>& item : ItemPool().GetNode().Children()) {
      if (item->IsActive() && item->Name().starts_with("CoinProp")) places.push_back(item->Position());
    }
    return places;
  };
  Node& boss = Node::Create("Boss");
  boss.SetPosition({0, 0, 900});
  DropSceneItemManager::Instance().BossExplodeCoin(boss);
  game.Wait(0.5);
  ASSERT_EQ(coins().size(), 11);
  // The ring has a radius of 3 around a point 4 above the boss.
  for (const Vec3& coin : coins()) EXPECT_NEAR(glm::distance(coin, Vec3(0, 4, 900)), 3, 0.01);

  DropSceneItemManager::Instance().BossDeadExplodeCoin(boss);
  game.Wait(1.5);
  // Coins from the first burst are counted too: with its 11 still lying there, the second adds 30.
  EXPECT_EQ(coins().size(), 41);
}

TEST_F(Hud, CoinsFlyToTheCounterAndGoBackToTheirPool) {
  Start(Rank);
  GameData::Instance()->SetCurCoin(3);
  RaceHud::Get().DropCoin(Car().GetNode().Position(), 3);
  game.Wait(1.15);
  EXPECT_THAT(At("DropCoinItem").Position(), IsNear(At("GamePlayerUI/TopRight/Coins/Icon").Position(), 5));
  game.Wait(0.2);
  EXPECT_EQ(Pool::Named("DropItemPool").GetNode().GetComponentsInChildren<DropCoinItem>().size(), 3);
  // The counter was set to 3 before the coins flew. It must still read 3 and not 6, since the
  // flight is for show and adds nothing.
  EXPECT_EQ(TextAt("GamePlayerUI/TopRight/Coins/Count"), "3");
}

}  // namespace
}  // namespace brakkovar
