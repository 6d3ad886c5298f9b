/*
 * Buys from the shop and the stamina dialog and checks what is granted, what is charged and which
 * dialog is left on top. Purchases are mostly judged by the save file and not by memory, through a
 * helper that loads the file again. Whether a purchase must be confirmed is a switch that a test
 * sets after the boot and before the purchase.
 */
#include "data/edition/PlatformSetting.h"
#include "data/tables/ShopData.h"
#include "data/tables/StrengthData.h"
#include "engine/platform/Services.h"
#include "menus/MenuScene.h"
#include "offers/PayJsonData.h"

namespace brakkovar {
namespace {

class ShopTest : public MenuScene {
 protected:
  // With both starting at zero, an amount read later is exactly what the purchases have granted.
  ShopTest() {
    save.SetItemNum(ItemType::Coin, 0);
    save.SetItemNum(ItemType::Jewel, 0);
  }

  // What the file holds, which also replaces what is in memory.
  int Saved(ItemType item) {
    // A grant that had reached memory alone would be lost by this load, so the count returned
    // proves that it was written.
    save.InitData("PlayerData");
    return save.GetItemNum(item);
  }

  static std::string Card(int row, std::string_view part) {
    return fmt::format("Shelf/View/Cards/ShopItem{}/{}", row, part);
  }
  static bool CanBuy(int row) {
    return NodeOf(Shop, Card(row, "BuyButton")).GetComponent<Button>()->Responds();
  }
  static bool IsIconFlying(int row) {
    return Shows(Strength, fmt::format("Offers/StrengthItem{}/FlyingIcon", row));
  }
};

TEST_F(ShopTest, OnlyAConfirmedItemIsGrantedAndSaved) {
  Boot();
  PayJsonData::Instance().SetIsActivedState(PayType::Shop, true);
  game.Run("tap AddCoin; wait 0.5");
  // Each way out is tried on the first item, which sells coins. The zero coins at the end of the
  // test show that none of the three granted anything.
  for (const std::string leave : {"tap CancelButton", "tap CloseButton", "key Escape"}) {
    EXPECT_EQ(game.Run("tap ShopItem1/BuyButton; wait 0.5; dialog; " + leave + "; wait 0.5; dialog"),
              "ShopSecondSure\nShop\n");
  }
  game.Run("tap ShopItem2/BuyButton; wait 0.5");
  EXPECT_EQ(TextOf(ShopSecondSure, "Ribbon/Title"), TextOf(Shop, Card(2, "Title")));
  // Read while the confirmation is still open, because TextOf gives an empty string for a hidden
  // text and std::stoi would throw on it.
  const int shown = std::stoi(TextOf(ShopSecondSure, "Amount/Count"));
  EXPECT_EQ(game.Run("tap BuyButtonOnClick; dialog"), "Shop\n");
  EXPECT_EQ(Saved(ItemType::Jewel), shown);
  EXPECT_EQ(Saved(ItemType::Coin), 0);
}

TEST_F(ShopTest, WithoutTheConfirmationEveryPressGrants) {
  Boot();
  PayJsonData::Instance().SetIsActivedState(PayType::Shop, false);
  // Two presses follow each other without a dialog between them, so the file must hold twice the
  // item's count.
  EXPECT_EQ(game.Run("open Shop; tap ShopItem1/BuyButton; press ShopItem1/BuyButton; dialog"), "Shop\n");
  EXPECT_EQ(Saved(ItemType::Coin), 2 * ShopData::Instance().GetCount(1));
}

TEST_F(ShopTest, DoubleCoinsGoOffSaleAsTheyAreBought) {
  Boot();
  game.Run("open Shop; tap ShopItem3/BuyButton; wait 0.5; tap BuyButtonOnClick; wait 0.5");
  EXPECT_EQ(save.GetForeverDoubleCoin(), 1);
  EXPECT_EQ(TextOf(Shop, Card(3, "BuyButton/Price/Number")), "Activated");
  EXPECT_FALSE(CanBuy(3));
  // Only the item that was bought goes off sale.
  EXPECT_TRUE(CanBuy(2));
  // The remote is not left on the dead button.
  game.Run("press ShopItem4/BuyButton; until ShopSecondSure 1");
}

TEST_F(ShopTest, DoubleCoinsFromAnotherOfferAreNotSoldAgain) {
  Boot();
  // The flag is set without the shop, as another offer would, and the card must heed it when the
  // shop opens.
  save.SetForeverDoubleCoin(1);
  game.Run("open Shop");
  EXPECT_FALSE(CanBuy(3));
}

TEST_F(ShopTest, ShowsTheStoresPriceWhichOneCarrierLowers) {
  struct Store : StorePrices {
    float PriceOf(int /*payPoint*/) override { return 30.1F; }
  };
  // Connected before the boot, so that the store's price is there whenever the game first asks for
  // it.
  StorePrices::Connect<Store>();
  Boot();
  game.Run("open Shop");
  EXPECT_EQ(TextOf(Shop, Card(1, "BuyButton/Price/Number")), "30.1");
  EXPECT_FALSE(Shows(Shop, Card(1, "Sticker")));

  // The shop stays open while the carrier changes; each confirmation is opened anew and must show
  // the price for the carrier of that moment. The first takes 10 off 30.1, the second leaves it as
  // it is.
  for (const auto& [carrier, price] :
       {std::pair{PlatformItemType::Morgeth, "20.1 usd"}, {PlatformItemType::Parvel, "30.1 usd"}}) {
    PlatformSetting::Instance()->platformType = carrier;
    game.Run("tap ShopItem1/BuyButton; wait 0.5");
    EXPECT_EQ(TextOf(ShopSecondSure, "BuyButton/Label"), price);
    game.Run("key Escape; wait 0.5");
  }
}

TEST_F(ShopTest, StaminaCostsItsExactPriceAndMayPassTheCap) {
  const StrengthData& offers = StrengthData::Instance();
  Boot();
  game.Run("tap AddStrength; wait 0.5");
  for (const int id : {1, 2, 3}) {
    const std::string buy = fmt::format("tap StrengthItem{}/BuyButton", id);
    // Stamina is put back to the cap of 10 in each round, since the round before has raised it.
    save.SetItemNum(ItemType::Strength, 10);
    // One unit short must buy nothing. The single unit added below makes the price exact, so the
    // purchase has to succeed and leave zero.
    save.SetItemNum(offers.GetItemType(id), offers.GetCostCount(id) - 1);
    game.Run(buy);
    EXPECT_EQ(save.GetItemNum(ItemType::Strength), 10);
    save.AddItemNum(offers.GetItemType(id), 1);
    game.Run(buy);
    EXPECT_EQ(save.GetItemNum(ItemType::Strength), 10 + offers.GetCount(id));
    EXPECT_EQ(save.GetItemNum(offers.GetItemType(id)), 0);
  }

  // The purchases came faster than an icon flies.
  EXPECT_TRUE(IsIconFlying(3));
  game.Wait(1);
  for (const int id : {1, 2, 3}) EXPECT_FALSE(IsIconFlying(id));
}

TEST_F(ShopTest, TheTopBarSwapsShopAndStaminaInBothScenes) {
  // One Escape after several swaps must lead back to the screen underneath. If the dialogs were
  // stacked instead of swapped, it would uncover the shop.
  const std::string tour =
      "tap AddStrength; wait 0.5; dialog; tap AddCoin; wait 0.5; tap AddJewel; dialog; "
      "tap AddStrength; wait 0.5; dialog; key Escape; wait 0.5; dialog; tap AddCoin; dialog";
  save.SetCurrentChallengeLevel(GlobalConst::UnlockWujinLevel());
  Boot();
  EXPECT_EQ(game.Run(tour), "Strength\nShop\nStrength\nMainInterface\nShop\n");

  game.Run("wait 0.5; key Escape; wait 0.5; tap ClassicGameButton; until GamePlayerUI");
  game.Run("go; open GamePause; open CharacterDetail");
  EXPECT_EQ(game.Run(tour), "Strength\nShop\nStrength\nCharacterDetail\nShop\n");
  // A purchase made in the race's scene must be granted and saved as well.
  EXPECT_EQ(game.Run("wait 0.5; tap ShopItem1/BuyButton; wait 0.5; tap BuyButtonOnClick; dialog"), "Shop\n");
  EXPECT_GT(Saved(ItemType::Coin), 0);
}

}  // namespace
}  // namespace brakkovar
