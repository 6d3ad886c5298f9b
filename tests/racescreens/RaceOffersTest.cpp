/*
 * Checks the offers that interrupt a race: the revive after a time-out, the gift packages and the
 * shield offer. The tests set prices and contents themselves, open an offer by running out of time
 * or by pausing and showing it, and answer it by tap or key. They then check what was paid, what
 * was saved and whether the race goes on.
 */
#include "data/save/PlayerData.h"
#include "data/tables/ModelData.h"
#include "offers/PayJsonData.h"
#include "race/control/GameController.h"
#include "race/control/GameData.h"
#include "racescreens/RunningRace.h"
#include "racescreens/offers/LevelGiftControllor.h"

namespace brakkovar {
namespace {

using enum GameLevelModel;

class RaceOffers : public RunningRace {
 protected:
  // The second value counts free revives already used. Fifty lies beyond the allowance, so the
  // revive asks its price.
  static constexpr const char* kNoFreeRevives = "set UIGuide.GameRebornGuide false; set FreeRebornTimes 50";

  static bool IsPaused() { return GameData::Instance()->IsPause(); }
  static std::string RevivePrice() { return TextAt("GameReborn/Frame/BuyButton/Label"); }

  void OpenPaidGift() {
    // Closing the gift is expected to resume the race, which can only be seen if it was paused
    // before.
    GameController::Instance()->PauseGame();
    const auto countTaken = [this] { ++taken; };
    LevelGiftControllor::Instance()->Show(PayType::InnerGameGift, countTaken, true);
    game.Wait(0.5);
  }

  // The base fixture with its driver is built before these members, so the game already exists
  // when the singletons are fetched.
  PlayerData& save = PlayerData::Instance();
  PayJsonData& gifts = PayJsonData::Instance();
  int taken = 0;
};

TEST_F(RaceOffers, OnlyRevivesOutsideTheTutorialAndTheFirstLevelsAreCounted) {
  Start(LimitTime, "set Item.Jewel 25");
  gifts.SetFreeRebornTimes(1);
  // The part before the star names the item and the part after it the amount: here 10 jewels,
  // further down 200 coins for "1*200" and 3 shields for "6*3".
  gifts.SetPropsCost(PayType::Reborn, "2*10");
  RunOutOfTime();
  game.Run("tap GameRebornGuide/Copy");
  EXPECT_EQ(save.GetFreeRebornTimes(), 0);

  // The level, and after its revive the free ones used and the jewels left.
  for (const auto& [level, used, jewels] : {std::tuple{2, 0, 25}, {3, 1, 25}, {2, 1, 25}, {3, 1, 15}}) {
    save.SetSelectedLevel(level);
    RunOutOfTime();
    EXPECT_EQ(RevivePrice(), jewels == 25 ? "Free" : "10");
    game.Run("key Return");
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(save.GetFreeRebornTimes(), used);
    EXPECT_EQ(save.GetItemNum(ItemType::Jewel), jewels);
  }
}

TEST_F(RaceOffers, AReviveThatIsTooDearOffersCoinsUntilTheyAreEnough) {
  Start(WuJing, fmt::format("{}; set Item.Coin 50", kNoFreeRevives));
  gifts.SetPropsCost(PayType::Reborn, "1*200");
  // A package holds 100 coins. The first makes 150, still short of 200, so the offer stays open;
  // the second makes 250, the revive is paid at once and 50 remain.
  gifts.SetContent(PayType::CoinGift, "1*100");
  RunOutOfTime();
  EXPECT_EQ(game.Run("tap RebornBtnOnClick; wait 0.5; key Escape; wait 0.5; dialog"), "GameReborn\n");
  EXPECT_EQ(game.Run("tap RebornBtnOnClick; wait 0.5; tap BuyOnClick; wait 0.5; dialog"), "GiftPackage\n");
  EXPECT_TRUE(IsPaused());

  EXPECT_EQ(game.Run("tap BuyOnClick; dialog"), "GamePlayerUI\n");
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(PlayerData().GetItemNum(ItemType::Coin), 50);
}

TEST_F(RaceOffers, TheReviveCountsTheUpgradesThatTheCoinsPayFor) {
  const ModelData& heroes = ModelData::Instance();
  const int top = 100 + heroes.GetMaxLevel(101);
  Start(WuJing, fmt::format(R"({0}; set SelectedModel {1}; set ModelState "{1}")", kNoFreeRevives, top - 2));
  // One coin short of both remaining upgrades. At costs of 300 and 400 that is 699 coins, enough
  // for the first alone, so the badge says 1.
  save.SetItemNum(ItemType::Coin, heroes.GetUpgradeCost(top - 1) + heroes.GetUpgradeCost(top) - 1);
  RunOutOfTime();
  EXPECT_EQ(TextAt("GameReborn/Frame/Garage/UpgradeButton/Badge/Count"), "1");

  game.Run("tap UpgradeButton; until CharacterDetail");
  // The top level is reached while the detail screen covers the revive, which has to refresh when
  // it comes back.
  save.UpdateModelState(top);
  game.Run("key Escape; until GameReborn");
  EXPECT_FALSE(IsShown("GameReborn/Frame/Garage/UpgradeButton"));
  EXPECT_TRUE(IsShown("GameReborn/Frame/Garage/TopLevelNote"));
}

TEST_F(RaceOffers, TheReviveCountsNoUpgradeInJewelsAgainstTheCoins) {
  // The case rests on the step from 404 to 405 being priced in jewels, so a changed table stops
  // the test here.
  ASSERT_EQ(ModelData::Instance().GetUpgradeCostType(405), "Jewel");
  Start(WuJing, fmt::format(R"({}; set SelectedModel 404; set ModelState "101|404")", kNoFreeRevives));
  save.SetItemNum(ItemType::Coin, 9000);
  save.SetItemNum(ItemType::Jewel, 0);
  RunOutOfTime();
  EXPECT_TRUE(IsShown("GameReborn/Frame/Garage/UpgradeButton"));
  EXPECT_FALSE(IsShown("GameReborn/Frame/Garage/UpgradeButton/Badge"));
}

TEST_F(RaceOffers, ThePaidGiftHoldsBackItsExitsUntilItsCountdownEnds) {
  Start(Rank);
  OpenPaidGift();
  // With the half second waited in OpenPaidGift, Escape comes after about 4.2 seconds and is
  // ignored. Half a second later the exits are open.
  EXPECT_EQ(game.Run("wait 3.7; key Escape; dialog"), "LevelGift\n");
  EXPECT_FALSE(IsShown("LevelGift/CloseButton"));
  game.Wait(0.5);
  EXPECT_TRUE(IsShown("LevelGift/CloseButton"));
  game.Run("key Escape");
  EXPECT_FALSE(IsPaused());

  OpenPaidGift();
  game.Run("tap CancelButton");
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(taken, 0);

  OpenPaidGift();
  game.Run("tap BuyButton");
  EXPECT_EQ(taken, 1);
  EXPECT_TRUE(PlayerData().GetYizeGiftGetedState(save.GetSelectedLevel()));
}

TEST_F(RaceOffers, OffersOverTheHudResumeTheRace) {
  Start(Rank, "set Item.ProtectShield 1");
  gifts.SetContent(PayType::SheildGift, "6*3");
  for (const char* script : {"open ProtectShield; key Escape", "open ProtectShield; tap BuyButton",
                             "open GiftPackage; tap CloseButton"}) {
    GameController::Instance()->PauseGame();
    game.Run(script);
    EXPECT_FALSE(IsPaused()) << script;
  }
  // One shield at the start and 3 from the single purchase; the offers that were closed add
  // nothing.
  EXPECT_EQ(PlayerData().GetItemNum(ItemType::ProtectShield), 4);
}

}  // namespace
}  // namespace brakkovar
