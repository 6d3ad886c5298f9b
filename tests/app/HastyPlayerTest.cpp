// What the monkey has found: input that comes before a screen has settled, or in an order nobody planned.
#include "menus/LevelInfoControllor.h"
#include "menus/MenuScene.h"
#include "race/control/RaceTime.h"

namespace brakkovar {
namespace {

using HastyPlayer = MenuScene;

TEST(HastyRacer, CannotPauseBeforeTheCountdown) {
  Driver game({.scene = "GameScene"});
  game.Run("set CurrentChallengeLevel 9; until GamePlayerUI");
  // The race stands paused as soon as its UI appears, so Escape has nothing to pause yet. Only
  // after go does the same key bring up GamePause.
  ASSERT_TRUE(IsRacePaused());
  EXPECT_EQ(game.Run("key Escape; dialog"), "GamePlayerUI\n");
  EXPECT_EQ(game.Run("go; key Escape; dialog"), "GamePause\n");
}

TEST(HastyBeginner, IsNotTaughtTheBriefingOnTheMap) {
  Driver game;
  game.Run("until UIGuide; tap MainInterfaceStartGameGuideBtnOnClick");
  Dialogs().ShowModule(UISceneModuleType::NewPlayerGift);
  // Escape takes the gift away, and LevelSelect must then be on top, not a UIGuide.
  EXPECT_EQ(game.Run("wait 1; key Escape; wait 1; dialog"), "LevelSelect\n");
}

TEST_F(HastyPlayer, IsLeftAloneInTheShopByTheBriefingsOffers) {
  Boot();
  game.Run("host SetOpenCommonGiftType true; open LevelSelect");
  LevelInfoControllor::Instance()->InitDataForLevel(save.GetCurrentChallengeLevel());
  Dialogs().ShowModule(LevelInfo);
  // The click follows ShowModule with no wait between, and a second later the shop must still be
  // on top.
  FindButton("AddCoinOnClick")->SimulateClick();
  EXPECT_EQ(game.Run("wait 1; dialog"), "Shop\n");
}

TEST_F(HastyPlayer, CannotLeaveAnOfferOverTheShopByTheTopBar) {
  Boot();
  // The last tap must change nothing: NewPlayerGift is still on top, and one Escape uncovers the
  // shop.
  game.Run("tap AddCoinOnClick; open NewPlayerGift; tap AddStrengthOnClick");
  EXPECT_EQ(game.Run("dialog; key Escape; dialog"), "NewPlayerGift\nShop\n");
}

}  // namespace
}  // namespace brakkovar
