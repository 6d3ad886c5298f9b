/*
 * Plays races to their end and checks what the player is paid, what is saved and where the buttons
 * lead. The journeys run twice, once with each kind of input; the other tests set the race state
 * themselves and either call the pay-out directly or go through the ending screen. Expected items
 * are worked out from the race and the data tables, then compared with the player's save. A
 * PlayerData built on the spot shows what has been saved by then, while the shared instance shows
 * what the running game holds.
 */
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "data/tables/LevelData.h"
#include "data/tables/WuJingConfigData.h"
#include "driver/OnScreen.h"
#include "offers/PayJsonData.h"
#include "race/cars/CarMove.h"
#include "race/control/CarManager.h"
#include "race/control/GameController.h"
#include "race/control/GameData.h"
#include "racescreens/RunningRace.h"
#include "racescreens/results/RacePayout.h"

namespace brakkovar {
namespace {

using enum GameLevelModel;
using Items = std::map<ItemType, int>;

// All but stamina, which comes back with time.
Items ItemsOf(PlayerData& save) {
  Items items;
  // Types the player has none of get an entry of 0 too. Two maps are equal only if they have the
  // same keys, so a type left out on one side would fail the comparison.
  for (const ItemType type : EnumValues<ItemType>()) items[type] = save.GetItemNum(type);
  items.erase(ItemType::Strength);
  return items;
}

void Add(Items& items, const std::vector<Reward>& rewards) {
  for (const Reward& reward : rewards) items[reward.Type()] += reward.count;
  // A reward may hold stamina, and the loop would then have brought its key back.
  items.erase(ItemType::Strength);
}

class EndingScreens : public RunningRace {
 protected:
  // Every test here begins with a player who has signed in today and is no newcomer.
  EndingScreens() {
    PlayerData::Instance().SetSignInTimes(1);
    PlayerData::Instance().SetLastSignInDate(Calendar::Now().ToString());
    GlobalConst::IsSignIn = true;
    game.Run("set IsNewPlayer false; set UIGuide.GameRebornGuide false");
  }

  void StartLevel(int level, std::string_view setUp = "") {
    // The extra settings come after the level, so they can override it.
    Start(Rank, fmt::format("set SelectedLevel {}; {}", level, setUp));
  }

  void Win(int stars) {
    CrossTheLine(Car());
    // Set after the crossing, so that the test's number replaces whatever the finish gave.
    Race().StarCount = stars;
    game.Run("until GameEndingScore");
  }

  void Lose() {
    // Runs from the last car down to car 0, so the player crosses behind everyone else.
    for (int car = std::ssize(CarManager::Instance()->carMoveList) - 1; car >= 0; --car)
      CrossTheLine(Car(car));
    game.Run("until GameEndingScore; wait 1");
  }

  std::string BoxTitle() { return TextAt("GamePassedGfit/Ribbon/Title"); }
  static GameData& Race() { return *GameData::Instance(); }

  PlayerData& save = PlayerData::Instance();
};

// --- Whole journeys, by taps alone and by the remote alone

class EndingJourneys : public EndingScreens, public testing::WithParamInterface<std::string> {
 protected:
  // With "press", Use("BuyButton") runs "wait 0.6; press BuyButton".
  void Use(std::string_view button) { game.Run(fmt::format("wait 0.6; {} {}", GetParam(), button)); }
  // A script in which "{0}" stands for "tap" or "press", without the pause that Use leaves first.
  void Act(std::string_view script) { game.Run(fmt::format(fmt::runtime(script), GetParam())); }
  void Drive() { game.Run(GetParam() == "tap" ? "drive" : "drive keys"); }
};

TEST_P(EndingJourneys, AWonRaceIsPaidOnceAndSavedOnTheWayToTheNextLevel) {
  game.Run(
      R"(set CurrentChallengeLevel 5; set SelectedLevel 5; set SelectedModel 105; set ModelState "105")");
  // Levels 1 to 4 have their three stars and level 5 has none, so each star won now is new and
  // gets a box. The two failures on level 5 must still be there after the win.
  game.Run(R"(set LevelStarState "3|3|3|3"; set EachLevelFailCount "0|0|0|0|2")");
  Drive();
  game.Run("until GameRank");
  ASSERT_TRUE(Race().IsWin);
  const int stars = Race().StarCount;
  const std::vector<int> missions = Race().completeMissionIds;
  ASSERT_GT(stars, 0);

  Items expected = ItemsOf(save);
  expected[ItemType::Coin] += Race().CurCoin();
  expected[ItemType::ColorEgg] += Race().curEggCount;
  for (const auto& [type, count] : Race().RewardDic) expected[type] += count;
  // Awards add up star by star: two stars pay those of star 1 and those of star 2.
  for (int star = 1; star <= stars; ++star) Add(expected, LevelData::Instance().GetLevelAwards(star, 5));

  game.Run("until GamePassedGfit");
  for (int star = 1; star <= stars; ++star) {
    EXPECT_EQ(BoxTitle(), fmt::format("{} Star reward", star));
    Use("GetOnClick");
    game.Wait(1.3);
  }
  // Asks for the ending a second time. If that paid again, the saved items would exceed the
  // expected ones.
  GameController::Instance()->ShowEndGame();
  Use("NextLevelOnClick");
  game.Run("until LevelInfo");

  PlayerData disk;
  EXPECT_EQ(ItemsOf(disk), expected);
  EXPECT_EQ(disk.GetCurrentChallengeLevel(), 6);
  EXPECT_THAT(disk.GetLevelStarState(), testing::ElementsAre(3, 3, 3, 3, stars));
  EXPECT_EQ(disk.GetEachLevelFailCount(), 2);
  for (const int mission : missions) EXPECT_TRUE(disk.GetLevelMissionState(5, mission));
}

TEST_P(EndingJourneys, ALostRacePaysNothingAndARestartAsksForStamina) {
  Start(DualMeet, R"(set Item.Strength 0; set SelectedModel 105; set ModelState "105")");
  // Coins and eggs are put in the race so that a pay-out after the loss would show up against the
  // items noted here.
  Race().SetCurCoin(40);
  Race().curEggCount = 2;
  const Items before = ItemsOf(save);
  Lose();
  EXPECT_EQ(TextAt("GameEndingScore/Level/Right/Score/Value"), "Rank 2");

  Use("LevelModeRestartOnClick");
  Use("GiftPackage/CancelButton");
  // Declining the pack leads back to the ending screen with stamina still at 0. Only the purchase
  // lets the restart through.
  EXPECT_EQ(game.Run("dialog; get Item.Strength"), "GameEndingScore\n0\n");
  Use("LevelModeRestartOnClick");
  Use("GiftPackage/BuyButton");
  game.Run("until GameSkill");

  PlayerData disk;
  EXPECT_EQ(ItemsOf(disk), before);
  // Checked by itself because ItemsOf leaves stamina out. The restart has already taken its point
  // from what the pack gave.
  EXPECT_EQ(disk.GetItemNum(ItemType::Strength), 9);
  EXPECT_EQ(disk.GetEachLevelFailCount(), 1);
  EXPECT_EQ(disk.GetCurrentChallengeLevel(), 20);
}

TEST_P(EndingJourneys, ARestartWithStaminaInHandSpendsOnePointAndRunsTheRaceAgain) {
  Start(DualMeet, "set Item.Strength 3");
  const Items before = ItemsOf(save);
  Lose();
  Use("LevelModeRestartOnClick");
  game.Run("until GameSkill; go");
  // A clock below one second shows that the race began anew and was not resumed.
  EXPECT_LT(CarManager::Instance()->playerUseTime, 1);
  EXPECT_EQ(CurrentDialog(), "GamePlayerUI");

  PlayerData disk;
  EXPECT_EQ(disk.GetItemNum(ItemType::Strength), 2);
  EXPECT_EQ(ItemsOf(disk), before);
  EXPECT_EQ(disk.GetEachLevelFailCount(), 1);
}

TEST_P(EndingJourneys, ATimeOutIsRevivedOnceAndThenDeclined) {
  Start(LimitTime, R"(set SelectedModel 105; set ModelState "105")");
  // Noted before the first time-out, since the revival raises the total by 20. The ending screen
  // later shows the raised figure.
  const float budget = CarManager::Instance()->totalUseTime;
  RunOutOfTime();
  Use("RebornBtnOnClick");
  EXPECT_FALSE(Race().IsPause());
  EXPECT_EQ(CarManager::Instance()->totalUseTime, budget + 20);

  RunOutOfTime();
  Use("CloseButton");
  EXPECT_EQ(TextAt("GameEndingScore/Level/Right/Score/Value"), fmt::format("{}(s)", budget + 20));
  Use("HomeButton");
  game.Run("until MainInterface");

  PlayerData disk;
  EXPECT_EQ(disk.GetFreeRebornTimes(), 1);
  // Two time-outs make one failure, because the first was revived.
  EXPECT_EQ(disk.GetEachLevelFailCount(), 1);
}

TEST_P(EndingJourneys, AnEndlessRunPaysByDistanceAndRestartsForNothing) {
  // With no stamina, a restart that cost any could not go straight on to GameSkill.
  game.Run(R"(set GameMode "WuJin"; set CurrentChallengeLevel 9; set Item.Strength 0)");
  game.Run(GetParam() == "tap" ? "drive 600" : "drive keys 600");
  const int distance = static_cast<int>(Car().moveLen);
  Items expected = ItemsOf(save);
  expected[ItemType::Coin] += Race().CurCoin();
  expected[ItemType::ColorEgg] += Race().curEggCount;
  // Jewels are worked out from the exact distance, while the screen and the activity score use
  // whole metres.
  expected[ItemType::Jewel] += WuJingConfigData::Instance().GetJewelCountByDistance(Car().moveLen);

  Use("CloseButton");
  EXPECT_EQ(TextAt("GameEndingScore/Endless/Odometer/Distance"), fmt::format("{} m", distance));
  Use("ClassicModeRestartOnClick");
  game.Run("until GameSkill");

  PlayerData disk;
  EXPECT_EQ(ItemsOf(disk), expected);
  EXPECT_EQ(disk.GetGamePlayingActivityScore(), distance);
}

TEST_P(EndingJourneys, TheFreeGiftOnTheRoadIsTakenAndTheRaceGoesOn) {
  game.Run("set CurrentChallengeLevel 4; set SelectedLevel 4");
  Drive();
  ASSERT_EQ(CurrentDialog(), "LevelGift");
  Items expected = ItemsOf(save);
  Add(expected, PayJsonData::Instance().GetGiftItems(PayType::FreeInnerGameGift));
  // The free gift cannot be declined: after five seconds and an Escape it is still open, with the
  // buy button alone.
  EXPECT_EQ(game.Run("wait 5; key Escape; buttons"), "LevelGift/BuyButton\n");

  const int propsUsed = Race().ItemUseCount();
  Use("BuyButton");
  EXPECT_FALSE(Race().IsPause());
  // Taking the gift also counts as one use of an item in the race.
  EXPECT_EQ(Race().ItemUseCount(), propsUsed + 1);
  EXPECT_EQ(ItemsOf(save), expected);
  EXPECT_FALSE(LevelData::Instance().GetFreeYizeGiftState(4));
  // The running game has the items, but the gift is not yet marked in what has been saved. The
  // paid gift below is saved as soon as it is taken.
  EXPECT_FALSE(PlayerData().GetYizeGiftGetedState(4));
  EXPECT_EQ(game.Run("key Escape; dialog"), "GamePause\n");
}

TEST_P(EndingJourneys, ThePaidGiftOnTheRoadWaitsOutItsCountdownAndIsSavedWhenTaken) {
  game.Run("set CurrentChallengeLevel 8; set SelectedLevel 8");
  Drive();
  ASSERT_EQ(CurrentDialog(), "LevelGift");
  Items expected = ItemsOf(save);
  Add(expected, PayJsonData::Instance().GetGiftItems(PayType::InnerGameGift));
  // The cancel button is already there after 3.5 seconds, yet Escape has not closed the offer and
  // the race stays paused.
  EXPECT_EQ(game.Run("wait 3.5; key Escape; buttons"), "LevelGift/CancelButton\nLevelGift/BuyButton\n");
  EXPECT_TRUE(Race().IsPause());

  const int propsUsed = Race().ItemUseCount();
  game.Run("wait 1");
  Use("BuyButton");
  EXPECT_FALSE(Race().IsPause());
  EXPECT_EQ(Race().ItemUseCount(), propsUsed + 1);
  PlayerData disk;
  EXPECT_EQ(ItemsOf(disk), expected);
  EXPECT_TRUE(disk.GetYizeGiftGetedState(8));
  EXPECT_FALSE(LevelData::Instance().GetYizeGiftState(8));
}

TEST_P(EndingJourneys, HastyPressesSkipAheadButTakeEachPackOnce) {
  // One star is already held, so a win with three opens boxes for the second and third only.
  StartLevel(1, R"(set LevelStarState "1")");
  game.Run("host SetATypeBagState true; host SetBTypeBagState true");
  PayJsonData& gifts = PayJsonData::Instance();
  gifts.SetLevelsArrayToShow(PayType::RewardsGift3Stars, {1});
  Win(3);
  // Noted once the ending screen is up. The items are the same after the star boxes, so the awards
  // were in before the boxes opened.
  Items expected = ItemsOf(save);

  game.Run("until GamePassedGfit; wait 0.5; key Escape");
  EXPECT_EQ(BoxTitle(), "2 Star reward");
  // Two presses in a row lead to the next box and not past it.
  Act("{0} BuyButton; {0} BuyButton");
  EXPECT_EQ(BoxTitle(), "3 Star reward");
  Act("{0} BuyButton; wait 2");
  EXPECT_EQ(BoxTitle(), gifts.GetGiftTitle(PayType::RewardsGift5Stars));
  EXPECT_EQ(ItemsOf(save), expected);

  Act("{0} BuyButton; {0} BuyButton; wait 2");
  EXPECT_EQ(BoxTitle(), gifts.GetGiftTitle(PayType::RewardsGift4Stars));
  // Closing right after buying moves on to the next pack without paying this one twice.
  Act("{0} BuyButton; {0} CloseButton; wait 2");
  EXPECT_EQ(BoxTitle(), gifts.GetGiftTitle(PayType::RewardsGift3Stars));
  Act("{0} CancelButton; wait 0.5");

  // Only the two packs that were bought count, once each. The third was cancelled.
  Add(expected, gifts.GetGiftItems(PayType::RewardsGift5Stars));
  Add(expected, gifts.GetGiftItems(PayType::RewardsGift4Stars));
  PlayerData disk;
  EXPECT_EQ(ItemsOf(disk), expected);
  EXPECT_TRUE(disk.GetPassGameGiftGetedState(1));

  // The first level's tutorial step follows, and presses the real button.
  Act("until UIGuide; {0} GameEndingScoreNextGuide/Copy; until LevelInfo");
}

// The parameter doubles as the test's suffix, so a failure shows which input it came from.
INSTANTIATE_TEST_SUITE_P(ByTapsAndByKeys, EndingJourneys, testing::Values("tap", "press"),
                         [](const auto& info) { return info.param; });

// --- The pay-out

TEST_F(EndingScreens, TheHerosCoinBonusRoundsHalvesToEven) {
  Start(WuJing);
  Race().AddCoinPecent = 1.1F;
  // 25 * 1.1 is 27.5 and goes up to 28, while 15 * 1.1 is 16.5 and goes down to 16: a half goes to
  // the even neighbour.
  for (const auto& [collected, paid] : {std::pair{25, 28}, {15, 16}, {5, 6}, {0, 0}}) {
    Race().SetCurCoin(collected);
    EXPECT_EQ(PayEndlessRun().coins, paid);
  }
}

TEST_F(EndingScreens, ADistanceRaisesAtMostOneLuckyNumber) {
  Start(WuJing);
  // 1168 raises OneSixEight alone, without Six or Eight beside it.
  const std::pair<float, std::string> runs[] = {
      {1181.9F, "One"}, {1166, "Six"}, {1168, "OneSixEight"}, {1188, "Eight"}, {1190, "none"}};
  for (const auto& [distance, lucky] : runs) {
    Car().moveLen = distance;
    PayEndlessRun();
    for (const std::string number : {"One", "Six", "Eight", "OneSixEight"}) {
      const std::string key = fmt::format("LuckyNumbersActivity.Number{}State", number);
      EXPECT_EQ(game.Run("get " + key), number == lucky ? "true\n" : "false\n") << distance << " " << number;
      // Cleared for the next run, or the number raised by this distance would still read true
      // there.
      game.Run(fmt::format("set {} false", key));
    }
  }
}

TEST_F(EndingScreens, OnlyTheFrontierLevelOpensAnother) {
  Start(Rank);
  // Level 7 moves the frontier to 8 when it is the frontier itself, but leaves it at 12 on a
  // replay. Level 40 opens nothing further. The endless mode opens only in the first case.
  for (const auto& [level, frontier, next] : {std::tuple{7, 7, 8}, {7, 12, 12}, {39, 39, 40}, {40, 40, 40}}) {
    save.SetSelectedLevel(level);
    save.SetCurrentChallengeLevel(frontier);
    EXPECT_EQ(PayWonLevel(level).opensEndlessMode, frontier == 7);
    EXPECT_EQ(save.GetCurrentChallengeLevel(), next);
  }
}

// --- The boxes

TEST_F(EndingScreens, AWinWithoutNewStarsOpensNoBoxAndFreesTheButtonsAfterTheStars) {
  StartLevel(5, R"(set LevelStarState "3|3|3|3|3")");
  Win(2);
  // Escape and Return do nothing at this point, and no button is listed after the dialog's name.
  EXPECT_EQ(game.Run("wait 1; key Escape; key Return; dialog; buttons"), "GameEndingScore\n");
  EXPECT_THAT(game.Run("wait 2; focus"), testing::HasSubstr("ContinueButton"));
  // Two stars do not lower the three already held.
  EXPECT_EQ(save.GetLevelStarState(5), 3);
  game.Run("key Escape; until MainInterface");
}

// --- The ways out

TEST_F(EndingScreens, OpeningTheEndlessModeTurnsARestartIntoItsAnnouncement) {
  StartLevel(7, "set CurrentChallengeLevel 7; set Item.Strength 4");
  // Winning level 7 at the frontier opens the endless mode. The restart then leads to the
  // announcement, and the stamina stays at 4.
  Win(0);
  game.Run("wait 1; tap RestartButton; until LockTip");
  EXPECT_EQ(save.GetItemNum(ItemType::Strength), 4);
}

TEST_F(EndingScreens, AfterALossAButtonWaitsForTheOneKeyOffer) {
  Start(DualMeet);
  PayJsonData::Instance().SetIsActivedState(PayType::OneKey2FullLV, true);
  PayJsonData::Instance().SetMaxRoleLevelToShow(PayType::OneKey2FullLV, 1);
  Lose();
  // The tap on the button brings up the offer first. Closing the offer leads on to LevelInfo
  // without a second tap.
  EXPECT_EQ(game.Run("tap ContinueButton; wait 5; dialog"), "OneKeyToFullLevel\n");
  game.Run("tap CloseButton; until LevelInfo");
}

}  // namespace
}  // namespace brakkovar
