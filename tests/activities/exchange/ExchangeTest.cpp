/*
 * Plays the exchange from the main screen down to the file on disk, by tap and by remote.
 * OpenExchange fixes prices and awards before Start, so the expected numbers follow from the count
 * of eggs it is given. OfferTheRealGift puts a server's consent straight into the client, without
 * a request. The tests then compare eggs spent, items held, the button's badge and the stored
 * claim.
 */
#include "activities/PrizeJourney.h"
#include "activities/exchange/ExchangeActivityData.h"
#include "activities/prizes/PrizeServer.h"

namespace brakkovar {
namespace {

using testing::AllOf;
using testing::Field;
using testing::HasSubstr;

class ExchangeTest : public PrizeJourney {
 protected:
  // Row 1 gives 7 pears for 5 eggs, row 2 is a real gift for 8, and the others are out of reach.
  void OpenExchange(int eggs) {
    ExchangeActivityData& state = ExchangeActivityData::Instance();
    state.SetProperty("Item1", "Award", "11*7");
    state.SetProperty("Item2", "IsTrueGift", true);
    // No test holds more than 20 eggs, so a price of 99 keeps rows 3 and 4 from being bought or
    // counted by the badge.
    for (const auto& [row, price] : {std::pair{"Item1", 5}, {"Item2", 8}, {"Item3", 99}, {"Item4", 99}}) {
      state.SetProperty(row, "Price", price);
    }
    Save().SetItemNum(ItemType::ColorEgg, eggs);
    Start();
    game.Run("tap ExchangeButton; wait 0.5");
  }

  static void OfferTheRealGift() {
    PrizeClient& client = ExchangeActivityData::Instance().Client();
    client.bActivityEnabled = true;
    client.AnalyzeJsonData(R"({"UserEnabled": -1, "Probability": [0, 1]})",
                           PrizeClient::UrlType::GetUserStateUrl);
  }
};

TEST_F(ExchangeTest, ItemsAreExchangedByTapAndByRemoteDownToTheLastEgg) {
  OpenExchange(10);
  // Ten eggs would pay the price of 8, but no server has offered the gift, so the row is grey and
  // its stock reads 0.
  EXPECT_EQ(TextOf("Well/Item2/GrayButton/Label"), "未能领取");
  EXPECT_EQ(TextOf("Well/Item2/Stock/Count"), "0");

  game.Run("tap Item1/BuyButton; until AwardItemBox 0; tap GetButton; wait 1");
  EXPECT_EQ(TextOf("Eggs/Count"), "5");
  game.Run(
      "key Escape; press ExchangeButton; wait 1; key Return; until AwardItemBox 0; wait 1; key Return; wait "
      "1");
  // Two purchases of 7 pears, one by tap and one by remote, at 5 eggs each use up all 10.
  EXPECT_EQ(Held(ItemType::Pear), 14);
  EXPECT_EQ(Held(ItemType::ColorEgg), 0);
  EXPECT_EQ(game.Run("buttons"), "ExchangeActivity/CloseButton\n");
}

TEST_F(ExchangeTest, TheBadgeCountsWhatCanBeTakenWithAnEggLeftAlsoWhenEggsAreWonElsewhere) {
  OpenExchange(5);
  // The price must be exceeded, not just met: 5 eggs would leave none after row 1, so nothing
  // counts. With 8 eggs 3 would be left and the row counts.
  EXPECT_EQ(BadgeOf("ExchangeButton"), "");
  game.Run("key Escape; wait 1");
  Save().AddItemNum(ItemType::ColorEgg, 3);
  EXPECT_EQ(BadgeOf("ExchangeButton"), "1");

  // The real gift is greyed until the server offers it, and once it is claimed.
  Save().AddItemNum(ItemType::ColorEgg, 12);
  // The balance is now 20, enough for both rows, yet the gift without an offer adds nothing.
  EXPECT_EQ(BadgeOf("ExchangeButton"), "1");
  OfferTheRealGift();
  game.Run("tap ExchangeButton; wait 0.5");
  EXPECT_EQ(BadgeOf("ExchangeButton"), "2");
  game.Run("tap Item2/BuyButton; tap Field; type 13800138000; tap SureButton; wait 0.5");
  // The gift took 8 of the 20 eggs. Row 1 is still affordable, so the badge falls from 2 to 1.
  EXPECT_EQ(Held(ItemType::ColorEgg), 12);
  EXPECT_EQ(BadgeOf("ExchangeButton"), "1");
}

TEST_F(ExchangeTest, TheStateIsSavedWhenTheAppIsPutAway) {
  OpenExchange(0);
  // The pause notice is the only trigger for saving here. A second store then reads the file as a
  // restarted app would.
  World::Get().NotifyAppPause(true);
  JsonStore restarted;
  restarted.InitData("ExchangeActivityData");
  EXPECT_EQ(restarted.GetProperty("Item1", "Award"), "11*7");
}

TEST_F(ExchangeTest, ARealGiftIsClaimedOnceForAPhoneNumber) {
  PrizeServer server;
  ExchangeActivityData& state = ExchangeActivityData::Instance();
  server.Serve(state);
  OfferTheRealGift();
  OpenExchange(20);

  // Closing the phone number dialog cancels the purchase and leaves all 20 eggs; only a submitted
  // number takes the 8.
  game.Run("tap Item2/BuyButton; tap CloseButton; wait 0.5");
  EXPECT_EQ(Held(ItemType::ColorEgg), 20);
  game.Run("tap Item2/BuyButton; tap Field; type 13800138000; tap SureButton; wait 0.5");
  EXPECT_EQ(Held(ItemType::ColorEgg), 12);
  EXPECT_EQ(TextOf("Well/Item2/GrayButton/Label"), "已领取");
  EXPECT_FALSE(Shows("Well/Item2/BuyButton"));

  server.FinishRequests();
  const auto request = [](const char* type, const char* body) {
    return AllOf(Field(&PrizeServer::Request::path, type),
                 Field(&PrizeServer::Request::body, HasSubstr(body)));
  };
  // The two posts may reach the server in either order, so the match ignores it.
  EXPECT_THAT(server.Requests(),
              testing::UnorderedElementsAre(
                  request("PostAwardInfoUrl", R"("shouji","AwardID":2})"),
                  request("PostUserInfoUrl", R"("AwardID":2,"UserName":"","PhoneNum":"13800138000")")));

  JsonStore restarted;
  restarted.InitData("ExchangeActivityData");
  EXPECT_EQ(restarted.GetProperty("Item2", "IsGet"), true);
}

}  // namespace
}  // namespace brakkovar
