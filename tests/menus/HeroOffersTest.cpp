/*
 * Plays through three ways of gaining heroes from the menus: the offer of a hero at full level,
 * the family bundle and the summon for coins. Each test prepares the save, starts the game with
 * Boot, taps through the dialogs and then reads the owned heroes back from the save. An owned hero
 * is stored as a single id, its base number plus its level, so a new level replaces the entry
 * instead of adding one.
 */
#include "data/services/AudioManger.h"
#include "data/tables/ModelData.h"
#include "menus/MainInterfaceControllor.h"
#include "menus/MenuScene.h"
#include "menus/heroes/OneKeyToFullLevelControllor.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using HeroOffers = MenuScene;

TEST_F(HeroOffers, TheOneKeyOfferRaisesEvenALockedHeroButOnlyWhenTaken) {
  Boot();
  OneKeyToFullLevelControllor& offer = *OneKeyToFullLevelControllor::Instance();
  offer.InitData(300);
  // Each way of leaving must close the box and give nothing away; the check after the loop still
  // finds only 101.
  for (const std::string leave : {"tap CancelButton", "tap CloseButton", "key Escape"}) {
    game.Run("open OneKeyToFullLevel");
    EXPECT_FALSE(offer.bOneKeyToFullLevelBoxIsHidden);
    game.Run(leave + "; wait 0.5");
    EXPECT_TRUE(offer.bOneKeyToFullLevelBoxIsHidden);
  }
  EXPECT_THAT(save.GetModelState(), ElementsAre(101));

  EXPECT_EQ(game.Run("open OneKeyToFullLevel; tap GetOnClick; dialog"), "MainInterface\n");
  save.InitData("PlayerData");
  const int full = 300 + ModelData::Instance().GetMaxLevel(300);
  EXPECT_THAT(save.GetModelState(), ElementsAre(101, full));
  EXPECT_EQ(save.GetSelectedModel(), full);
  EXPECT_TRUE(save.GetOneKeyToFullLevelGetedState());
}

TEST_F(HeroOffers, TheFamilyAddsTheMissingHeroesAndKeepsTheOthersLevels) {
  const auto themes = [] { return AudioManger::Instance().GetPlayingAudioNumber("ZeltorXiongdi"); };
  save.SetModelState({101, 203, 405});
  Boot();
  game.Run("tap ZeltorFamilyOnClick; wait 0.4");
  EXPECT_EQ(themes(), 1);
  EXPECT_EQ(game.Run("tap BuyOnClick; dialog"), "MainInterface\n");
  EXPECT_EQ(themes(), 0);
  EXPECT_FALSE(MainInterfaceControllor::Instance()->goCharactersButton->IsActive());

  save.InitData("PlayerData");
  // Heroes 300 and 500 were missing and arrive at level 1, while 203 and 405 keep levels 3 and 5.
  EXPECT_THAT(save.GetModelState(), UnorderedElementsAre(101, 203, 301, 405, 501));
  EXPECT_TRUE(save.GetZeltBrotherState());
}

TEST_F(HeroOffers, TheSummonStaysOpenUntilItsPriceIsPaid) {
  const int price = ModelData::Instance().GetZhaohuanCost(200);
  // One coin short, so the tap on the summon button must leave the dialog open and the heroes
  // unchanged. The coin added below makes the price exact and the balance ends at 0.
  save.SetItemNum(ItemType::Coin, price - 1);
  Boot();
  EXPECT_EQ(game.Run("tap RightOnClick; tap LevelGameOnClick; wait 0.5; tap ZhaohuanButtonOnClick; dialog"),
            "ZeltorZhaohuan\n");
  EXPECT_EQ(TextOf(ZeltorZhaohuan, "Call"), "Call Sweval");
  EXPECT_THAT(save.GetModelState(), ElementsAre(101));

  save.AddItemNum(ItemType::Coin, 1);
  EXPECT_EQ(game.Run("press ZhaohuanButtonOnClick; dialog"), "MainInterface\n");
  EXPECT_THAT(save.GetModelState(), ElementsAre(101, 201));
  EXPECT_EQ(save.GetItemNum(ItemType::Coin), 0);
}

}  // namespace
}  // namespace brakkovar
