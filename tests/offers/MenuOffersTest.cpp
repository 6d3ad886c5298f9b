/*
 * Drives the menus with scripted input and checks which offer dialogs open, what buying one
 * grants, and which dialog is left afterwards. The fixture writes the host's file, boots the game
 * and can walk through the offers that stand before a level's briefing. One parameterised suite
 * buys the offers under each pairing of pay version and carrier, another compares the walk with
 * hand-written chains. Expected holdings are worked out before a purchase, and several tests then
 * compare them with a newly constructed PlayerData, so that the stored state is measured as well
 * as the one in memory.
 */
#include <map>
#include <span>

#include "data/edition/PlatformSetting.h"
#include "data/save/FileTool.h"
#include "engine/sprites/Mask.h"
#include "menus/LevelInfoControllor.h"
#include "menus/MenuScene.h"
#include "offers/PayJsonData.h"

namespace brakkovar {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Purse = std::map<ItemType, int>;

class MenuOffers : public MenuScene {
 protected:
  // `messages` are further members of the host's JSON object.
  void BootAs(PayVersionItemType version, PlatformItemType carrier, std::string_view messages = "") {
    // The file is written before Boot() so that it is in place when the game starts. `messages` is
    // pasted straight after the carrier's number, so it must begin with a comma unless it is
    // empty.
    FileTool::createORwriteFile("host.json",
                                fmt::format(R"({{"SetPayVersionType": {}, "SetPlatformType": {}{}}})",
                                            static_cast<int>(version), static_cast<int>(carrier), messages));
    Boot();
  }

  // Has an entry for each item type, zeros included, so comparing two purses also catches a grant
  // of some unrelated item.
  static Purse PurseOf(PlayerData& player) {
    Purse purse;
    for (const ItemType type : EnumValues<ItemType>()) purse[type] = player.GetItemNum(type);
    return purse;
  }

  // Starts from the present holdings, so call it before the offer is bought. Adding with += keeps
  // the sum right when an offer lists the same item twice.
  Purse PurseWith(PayType offer) {
    Purse purse = PurseOf(save);
    for (const Reward& item : PayJsonData::Instance().GetGiftItems(offer)) purse[item.Type()] += item.count;
    return purse;
  }

  // The level's data is set before LevelInfo opens. Offers that are due come up in front of the
  // briefing, which is why the walk starts here.
  void OpenBriefing() {
    game.Run("open LevelSelect");
    LevelInfoControllor::Instance()->InitDataForLevel(save.GetCurrentChallengeLevel());
    game.Run("open LevelInfo; wait 1");
  }

  // Turns down every offer, and returns the dialogs that were met on the way.
  std::vector<std::string> WalkTheChain() {
    OpenBriefing();
    std::vector<std::string> met;
    // The limit of six turns a chain that never reaches the briefing into a failed comparison
    // instead of an endless loop.
    while (CurrentDialog() != "LevelInfo" && met.size() < 6) {
      met.push_back(CurrentDialog());
      // The guide is recorded as the last entry and is not sent Escape; the walk ends on it.
      if (met.back() == "UIGuide") break;
      game.Run("key Escape; wait 0.5");
    }
    return met;
  }

  void TapChest(int times) {
    // The button is looked up again for each tap, so it must still exist at the last one.
    for (int i = 0; i < times; ++i) game.Click(ScreenPointOf(*FindButton("Chest")));
  }
};

class EveryEdition : public MenuOffers,
                     public testing::WithParamInterface<std::tuple<PayVersionItemType, PlatformItemType>> {};

TEST_P(EveryEdition, EachOfferGrantsOnceSavesAndClosesOntoItsOpener) {
  struct Offer {
    UISceneModuleType dialog;
    // Empty where buying grants no items; the purse is then expected to stay as it was.
    std::optional<PayType> contents;
    const char* flag;
  };
  const Offer offers[] = {{NewPlayerGift, PayType::NewPlayerGift, "HuiKuiMiniGiftState"},
                          {DiscountGift, PayType::DiscountGift, "CTypeBagState"},
                          {DoubleCoin, {}, "ForeverDoubleCoin"},
                          {ThreeStar, PayType::RewardsGift3Stars, nullptr},
                          {FourStar, PayType::RewardsGift4Stars, nullptr},
                          {PassGift, PayType::RewardsGift5Stars, nullptr},
                          {RemoveAds, {}, "RemoveAds"},
                          {MonthCardGift, PayType::MonthCardGift, "MonthCardGiftState"}};
  // The lambda is needed because std::apply passes just the two tuple elements, and a default
  // argument such as `messages` is filled in only at a direct call.
  std::apply([this](auto... edition) { BootAs(edition...); }, GetParam());
  game.Run("open LevelSelect; wait 1");

  for (const auto& [dialog, contents, flag] : offers) {
    SCOPED_TRACE(EnumName(dialog));
    const std::string open = "open " + EnumName(dialog);
    // Only a change of the property is checked, so the same test serves flags of different value
    // types.
    const JsonValue flagBefore = flag != nullptr ? save.GetProperty(flag) : JsonValue();
    const Purse expected = contents ? PurseWith(*contents) : PurseOf(save);
    // Closing without buying comes after the expected purse was taken, so a grant made by closing
    // would show up in the comparison below.
    EXPECT_EQ(game.Run(open + "; tap CloseOnClick; wait 0.5; dialog"), "LevelSelect\n");

    game.Run(open);
    // The position is kept because the first click may already close the dialog, when a second
    // lookup could find nothing. The second click at the same point must not grant the offer
    // again.
    const Vec2 buyButton = ScreenPointOf(*FindButton("BuyButton"));
    game.Click(buyButton);
    game.Click(buyButton);
    EXPECT_EQ(game.Run("wait 0.5; dialog"), "LevelSelect\n");

    PlayerData stored;
    EXPECT_EQ(PurseOf(stored), expected);
    if (flag != nullptr) {
      EXPECT_NE(stored.GetProperty(flag), flagBefore);
    }
  }
  EXPECT_FALSE(FindButton("NewPlayerGiftOnClick"));

  const Purse withCommonGift = PurseWith(save.GetCommonGiftType());
  game.Run("open CommonGift");
  // Ten taps bring up the price and the eleventh takes the gift.
  TapChest(11);
  PlayerData stored;
  EXPECT_EQ(stored.GetItemNum(ItemType::Jewel), withCommonGift.at(ItemType::Jewel));
  EXPECT_TRUE(stored.GetCommonGiftIsBuy());
  EXPECT_EQ(game.Run("wait 0.5; tap GetButton; wait 0.5; dialog"), "LevelSelect\n");
}

// Combine forms the full product, so each pay version is run with each carrier.
INSTANTIATE_TEST_SUITE_P(Offers, EveryEdition,
                         testing::Combine(testing::ValuesIn(EnumValues<PayVersionItemType>()),
                                          testing::ValuesIn(EnumValues<PlatformItemType>())));

// One case: the edition, the state of the save, and the dialogs expected in order. LevelInfo is
// not listed, because the walk stops there without recording it.
struct Chain {
  PayVersionItemType version;
  PlatformItemType carrier;
  bool isCardRewardDue;
  bool isNewPlayer;
  std::vector<std::string> dialogs;
};

class OfferChain : public MenuOffers, public testing::WithParamInterface<Chain> {};

TEST_P(OfferChain, OpensWhatIsDueInOrder) {
  const Chain& chain = GetParam();
  // The card's state goes into the save before booting. Its month is the current one, so a case
  // depends on isCardRewardDue and not on a change of month.
  save.SetMonthCardGiftState(chain.isCardRewardDue);
  save.SetMonthCardGiftRewardsState(false);
  save.SetBuyMonthCardDate(Calendar::Now().Month());
  BootAs(chain.version, chain.carrier,
         R"(, "SetIsShowedMonthCardGift": true, "SetCTypeBagState": true, "SetOpenCommonGiftType": true)");
  // Set after booting, and only for a newcomer; the chains of these cases end at UIGuide.
  if (chain.isNewPlayer)
    game.Run("set IsNewPlayer true; set CurrentChallengeLevel 1; set UIGuide.LevelInfoGuide true");
  EXPECT_THAT(WalkTheChain(), ElementsAreArray(chain.dialogs));
}

using enum PayVersionItemType;
using enum PlatformItemType;

// In the first case Escape leads from MonthCardGift to DiscountGift, on to CommonGift and then to
// LevelInfo, giving three entries. For RovoRi the briefing opens at once, so its list is empty.
INSTANTIATE_TEST_SUITE_P(
    Offers, OfferChain,
    testing::Values(Chain{LiBaoBai, Sarkin, false, false, {"MonthCardGift", "DiscountGift", "CommonGift"}},
                    Chain{
                        LiBaoBai, Sarkin, true, false, {"MonthCardGiftReward", "DiscountGift", "CommonGift"}},
                    Chain{LiBaoHei, Parvel, false, true, {"DiscountGift", "CommonGift", "UIGuide"}},
                    Chain{ZirozAve, Sarkin, true, true, {"MonthCardGiftReward", "NewPlayerGift", "UIGuide"}},
                    Chain{RovoRi, Sarkin, false, false, {}}));

// Uses offers that follow one another on the way to a briefing. Opened from the main screen, both
// cancelling and buying must lead straight back to it.
TEST_F(MenuOffers, OverTheMainScreenAnOfferLeadsToNoOther) {
  BootAs(LiBaoBai, Sarkin, R"(, "SetCTypeBagState": true, "SetOpenCommonGiftType": true)");
  EXPECT_EQ(game.Run("tap MonthCardGiftOnClick; tap CancelOnClick; wait 0.5; dialog"), "MainInterface\n");
  EXPECT_EQ(game.Run("tap DiscountGiftOnClick; press BuyButton; wait 0.5; dialog"), "MainInterface\n");
}

TEST_F(MenuOffers, TheMonthCardPaysOnceInEachLaterMonth) {
  BootAs(LiBaoBai, Sarkin);
  game.Run("tap MonthCardGiftOnClick; tap GetOnClick; wait 0.5");
  const int jewels = save.GetItemNum(ItemType::Jewel);
  // In the month of purchase neither the offer nor a reward stands before the briefing.
  EXPECT_THAT(WalkTheChain(), ElementsAre());

  Calendar::Set(DateTime(2024, 4, 1));
  // Keeps the last sign-in on the same day as the moved clock.
  save.SetLastSignInDate(Calendar::Now().ToString());
  game.Run("scene UIScene; wait 4");
  OpenBriefing();
  EXPECT_EQ(game.Run("tap GetOnClick; wait 0.5; dialog"), "LevelInfo\n");
  EXPECT_EQ(save.GetItemNum(ItemType::Jewel), jewels + 400);

  // Reloading within the same month must not bring the reward back once it has been collected.
  game.Run("scene UIScene; wait 4");
  EXPECT_THAT(WalkTheChain(), ElementsAre());
}

TEST_F(MenuOffers, AStarPackHasOneHintInItsPayVersionsColour) {
  BootAs(LiBaoHei, Parvel);
  game.Run("open FourStar");
  EXPECT_EQ(NodeOf(FourStar, "Hint1").GetComponent<GlyphonTextMesh>()->FontColorTop(),
            Color(255, 172, 0, 255) / 255.0F);
  EXPECT_FALSE(Shows(FourStar, "Hint2"));
}

TEST_F(MenuOffers, TheCommonGiftShowsItsPriceAtTheTenthTapAndIsTakenAtTheEleventh) {
  constexpr const char* kPrice = "Column/Clock/Face/Price";
  BootAs(LiBaoBai, Morgeth);
  const Purse expected = PurseWith(save.GetCommonGiftType());
  game.Run("open CommonGift");
  EXPECT_EQ(NodeOf(CommonGift, "Column/Buy").LocalPosition(), Vec3(120, -10, 0));

  TapChest(9);
  EXPECT_EQ(TextOf(CommonGift, kPrice), "");
  EXPECT_NEAR(NodeOf(CommonGift, "Meter/Charge").GetComponent<Mask>()->size->y, 40.6, 0.1);
  TapChest(1);
  EXPECT_EQ(TextOf(CommonGift, kPrice), "0usdFour-Star Pack并开启大量游戏礼包");
  // Return stands in for the eleventh tap on the chest.
  EXPECT_EQ(game.Run("key Return; dialog"), "CommonGiftAward\n");

  // Read while the award dialog is still open: the gift is granted and stored before GetButton is
  // tapped.
  PlayerData stored;
  EXPECT_TRUE(stored.GetCommonGiftIsBuy());
  EXPECT_EQ(stored.GetItemNum(ItemType::Jewel), expected.at(ItemType::Jewel));
  // Eleven seconds exceed the gift's ten-second countdown, so the award must not run out with it.
  EXPECT_EQ(game.Run("wait 11; tap GetButton; wait 0.5; dialog"), "MainInterface\n");
}

TEST_F(MenuOffers, TheCommonGiftRestsAndThenBeatsFasterAndFaster) {
  Boot();
  Dialogs().ShowModule(CommonGift);
  const Node& gift = NodeOf(CommonGift, "Showcase/Gift");
  std::vector<float> scales;  // one a frame
  while (scales.size() * kFrameSeconds < 3.5) {
    game.RunFrames(1);
    scales.push_back(gift.LocalScale().x);
  }
  EXPECT_THAT(std::span(scales).first(16), Each(1.0F));

  std::vector<double> peaks;  // seconds after opening
  float settled = 1;          // since the last peak
  // Starts at one and stops one short so that both neighbours exist. A peak must rise above the
  // sample before it and not lie below the next, so a flat top counts once.
  for (size_t i = 1; i + 1 < scales.size(); ++i) {
    // Holds the lowest scale since the last peak. It restarts from the peak's own value, so a beat
    // that does not come back down to 1 fails.
    settled = std::min(settled, scales[i]);
    if (scales[i] > scales[i - 1] && scales[i] >= scales[i + 1]) {
      EXPECT_NEAR(scales[i], 1.12, 0.01);
      EXPECT_NEAR(settled, 1, 0.01);
      // Sample i was taken after i + 1 frames, hence the added one.
      peaks.push_back(static_cast<double>(i + 1) * kFrameSeconds);
      settled = scales[i];
    }
  }
  // Asserted, not just expected, because the lines below index three peaks.
  ASSERT_EQ(peaks.size(), 3);
  EXPECT_NEAR(peaks[0], 0.6 + 0.57, 0.1);
  // Four steps, each 0.03 s shorter than the one before.
  EXPECT_NEAR(peaks[2] - peaks[1], peaks[1] - peaks[0] - 0.12, 0.03);
}

TEST_F(MenuOffers, ACommonGiftWithAFlagSetsItInPlaceOfItsContents) {
  // The host chooses NewPlayerGift as the common gift. Taking it sets that offer's flag and leaves
  // the jewels unchanged.
  BootAs(LiBaoBai, Parvel, fmt::format(R"(, "SetCommonGift": {})", static_cast<int>(PayType::NewPlayerGift)));
  const int jewels = save.GetItemNum(ItemType::Jewel);
  game.Run("open CommonGift");
  TapChest(11);
  EXPECT_TRUE(save.GetHuiKuiMiniGiftState());
  EXPECT_EQ(save.GetItemNum(ItemType::Jewel), jewels);
}

TEST_F(MenuOffers, TheCommonGiftRunsOutAfterTenSecondsAndStartsAfresh) {
  Boot();
  // The second showing must begin at 10 again, although the first one was tapped six times and ran
  // out.
  for (int showing = 0; showing < 2; ++showing) {
    Dialogs().ShowModule(CommonGift);
    EXPECT_EQ(TextOf(CommonGift, "Column/Clock/Face/Seconds"), "10");
    game.Wait(1);
    EXPECT_EQ(TextOf(CommonGift, "Column/Clock/Face/Seconds"), "09");
    TapChest(6);
    // The waits add up to 9.4 seconds at the first look and 9.8 at the second; time spent on the
    // six taps counts towards the ten seconds too.
    EXPECT_EQ(game.Run("wait 8.4; dialog; wait 0.4; dialog"), "CommonGift\nMainInterface\n");
  }
  EXPECT_FALSE(save.GetCommonGiftIsBuy());
}

}  // namespace
}  // namespace brakkovar
