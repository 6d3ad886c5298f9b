/*
 * Opens a one-item gift dialog under different settings and checks its texts, its buttons and its
 * effects. Tests change the shared PayJsonData first and then open the dialog, since the settings
 * are applied on showing. The last test follows the callback and the grant through the different
 * ways of leaving.
 */
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/tables/PayData.h"
#include "driver/Driver.h"
#include "engine/platform/Services.h"
#include "offers/GiftPackageControllor.h"
#include "offers/PayJsonData.h"
#include "offers/PayUIConfigurator.h"
#include "support/Testing.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

// Answers with one fixed price for any pay point, so the expected label does not depend on the
// offer.
struct Store : StorePrices {
  float PriceOf(int /*payPoint*/) override { return 1.5F; }
};

class OneItemGift : public testing::Test {
 protected:
  static constexpr PayType kOffer = PayType::CoinGift;

  // Coins start at zero, so a later count equals exactly what was granted.
  OneItemGift() { game.Run("set IsNewPlayer false; set Item.Coin 0; wait 4"); }

  // Showing again while the dialog is open is allowed and replaces the callback. The wait lets the
  // dialog settle before it is inspected.
  void Open(std::function<void()> onTaken = {}) {
    GiftPackageControllor::Instance()->Show(kOffer, std::move(onTaken));
    game.Wait(0.5);
  }

  static Node& Part(std::string_view path) {
    // Dereferenced without a check, so the path must exist in the dialog.
    return *GiftPackageControllor::Instance()->GetNode().Find(path);
  }
  static std::string TextOf(std::string_view path) {
    return Part(path).GetComponent<GlyphonTextMesh>()->Text();
  }

  Driver game;
  PayJsonData& gifts = PayJsonData::Instance();
};

TEST_F(OneItemGift, TheFirstHintQuotesTheButtonTextOfTheRightSource) {
  using enum PayVersionItemType;
  gifts.SetHintTextDependOnBt(true);
  gifts.SetButtonText(kOffer, "Own");
  gifts.SetHintText1(kOffer, "!");
  const std::string fromTable = PayData::Instance().GetPayBtName(kOffer);
  // With JSON control on, LiBaoBai takes the edition's text unless that is "0" or empty, and
  // RovoRi keeps the offer's own text. With control off, the name from the table is used.
  const std::tuple<bool, PayVersionItemType, std::string, std::string> cases[] = {
      {true, LiBaoBai, "Host", "Host"}, {true, LiBaoBai, "0", "Own"},       {true, LiBaoBai, "", "Own"},
      {true, RovoRi, "Host", "Own"},    {false, RovoRi, "Host", fromTable},
  };
  for (const auto& [isJsonCtrlBt, version, editionText, expected] : cases) {
    gifts.SetIsJsonCtrlBt(isJsonCtrlBt);
    PlatformSetting::Instance()->payVersionType = version;
    PlatformSetting::Instance()->payButtonText = editionText;
    Open();
    EXPECT_EQ(TextOf("Hint1"), fmt::format("\"{}\"!", expected));
    EXPECT_EQ(Part("BuyButton/UI_libao01_hg").IsActive(), version != RovoRi);
  }
}

TEST_F(OneItemGift, ThePriceLabelsTheButtonAndReplacesEveryMarker) {
  // Only the marker with a space is replaced, at each place it occurs; "￥usd" stays as it is.
  gifts.SetHintText2(kOffer, "￥ usd, ￥usd, ￥ usd");
  Open();
  EXPECT_EQ(TextOf("BuyButton/Label"), "Free");

  StorePrices::Connect<Store>();
  // The dialog is opened again because the price is put into its texts when it is shown.
  Open();
  EXPECT_EQ(TextOf("BuyButton/Label"), "1.5 usd");
  EXPECT_EQ(TextOf("Hint2"), "1.5 usd, ￥usd, 1.5 usd");
}

TEST_F(OneItemGift, TheConfigurationArrangesTheButtons) {
  gifts.SetCloseBtScale(kOffer, 0.5F);
  // Without a cancel button the buy button sits at 100, with one it moves to 128.
  for (const auto& [hasCancel, buyX] : {std::pair{false, 100}, {true, 128}}) {
    gifts.SetNeedShowCancelBt(kOffer, hasCancel);
    Open();
    EXPECT_EQ(Part("CancelButton").IsActive(), hasCancel);
    EXPECT_EQ(Part("BuyButton").LocalPosition(), Vec3(buyX, -122, 0));
    EXPECT_EQ(Part("CloseButton").LocalScale(), Vec3(0.5F));
    game.Run("tap GiftPackage/CloseButton; wait 0.5");
  }
}

TEST_F(OneItemGift, OnlyBuyingGrantsSavesAndCallsTheLatestCallback) {
  gifts.SetContent(kOffer, "1*70");
  std::string calls;
  // Each way of leaving without buying must drop its callback; a call would put "left" into the
  // result.
  for (const char* leave : {"tap GiftPackage/CloseButton", "tap GiftPackage/CancelButton", "key Escape"}) {
    Open([&] { calls += "left"; });
    game.Run(leave);
  }
  // Two openings without a close in between: only the second callback may run.
  Open([&] { calls += "replaced"; });
  Open([&] { calls += "bought"; });
  EXPECT_EQ(TextOf("Amount"), "X70");
  // The second Return must not buy again, or the coins would be 140 and "bought" would appear
  // twice.
  game.Run("key Return; key Return");

  EXPECT_EQ(calls, "bought");
  EXPECT_EQ(PlayerData().GetItemNum(ItemType::Coin), 70);
}

}  // namespace
}  // namespace brakkovar
