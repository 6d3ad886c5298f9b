/*
 * Checks when the menus open an offer by themselves. Each of three screens has a visit counter,
 * and setting that counter is what opens an offer that is due, so the tests report visits directly
 * instead of walking through the menus. Whether an offer is due depends on the visit's number, the
 * player's level, the sign-in days, the pay version and what the player already has. One fixture
 * keeps the settings as they are loaded, and the one derived from it switches on further limits.
 */
#include <random>

#include "data/edition/PlatformSetting.h"
#include "menus/CharacterDetailControllor.h"
#include "menus/MenuScene.h"
#include "offers/AutoGiftChecker.h"
#include "offers/PayJsonData.h"
#include "race/control/RaceRoles.h"

namespace brakkovar {
namespace {

using Checker = AutoGiftChecker;
using Gift = AutomaticGiftName;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Tests put an offer out of reach by setting its lowest level to one above this.
constexpr int kLateLevel = 30;

class ShippedAutoGifts : public MenuScene {
 protected:
  // Pairs the reader of a screen's visit counter with its setter, so that Visit can treat the
  // three screens alike.
  struct Screen {
    int (*visits)();
    void (*report)(int);
  };
  static constexpr Screen kMain{Checker::iEnterMainInterfaceTimes, Checker::SetEnterMainInterfaceTimes};
  static constexpr Screen kMap{Checker::iEnterLevelSelectTimes, Checker::SetEnterLevelSelectTimes};
  static constexpr Screen kDetail{Checker::iEnterModelUpgradeTimes, Checker::SetEnterModelUpgradeTimes};

  // A player for whom every offer is in reach, and whose arrival has not been counted.
  ShippedAutoGifts() {
    // At level 1 the main screen has no offer within reach, so none opens during the boot. The
    // level is raised only after the counter has been cleared.
    save.SetCurrentChallengeLevel(1);
    Boot();
    kMain.report(0);
    // The hero detail is never opened by the reported visits, so the hero it would show has to be
    // set by hand.
    CharacterDetailControllor::Instance()->iCurModelId = save.GetSelectedModel();
    save.SetIsUIGuideEndToTrue();
    save.SetCurrentChallengeLevel(kLateLevel);
    save.SetSignInTimes(gifts.GetSignInDaysToShow(PayType::ZirozAveGift).front());
  }

  // Visits the screen so many times, and tells what opened at which of them.
  static std::map<int, UISceneModuleType> Visit(const Screen& screen, int times) {
    std::map<int, UISceneModuleType> opened;
    for (int visit = 1; visit <= times; ++visit) {
      // Adding one to the stored counter is the visit itself; an offer that is due is open as soon
      // as this returns.
      screen.report(screen.visits() + 1);
      const UISceneModuleType current = Dialogs().CurBoxType();
      if (current == MainInterface) continue;
      // The key counts from 1 within this call, while the stored counter runs on from earlier
      // calls.
      opened[visit] = current;
      Dialogs().HideModule(current);
      // A second offer waiting behind the first would come to light here.
      EXPECT_EQ(Dialogs().CurBoxType(), MainInterface) << "two offers at visit " << visit;
    }
    return opened;
  }

  static int MinLevel(PayType offer) { return PayJsonData::Instance().GetMinLevelToShow(offer); }

  PayJsonData& gifts = PayJsonData::Instance();
};

// The offers of the main screen and the hero detail are automatic too.
class AutoGifts : public ShippedAutoGifts {
 protected:
  AutoGifts() {
    for (const PayType offer : {PayType::CharactersGift, PayType::OneKey2FullLV, PayType::ZirozAveGift}) {
      gifts.SetLevelLimitActive(offer, true);
    }
    gifts.SetDateLimitActiveState(PayType::ZirozAveGift, true);
  }
};

TEST(VisitRule, PicksVisitsByTheParameter) {
  // 0 means the first visit only and 1 means each visit but the first. For 3, the visits that
  // leave 1 when divided by 3 are picked, and the sign makes no difference.
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {1}}, {1, {2, 3, 4, 5, 6, 7}}, {3, {1, 4, 7}}, {-3, {1, 4, 7}}};
  for (const auto& [parameter, expected] : cases) {
    std::vector<int> visits{1, 2, 3, 4, 5, 6, 7};
    std::erase_if(visits, [a = parameter](int visit) { return !Checker::AutoGiftCheck(a, visit); });
    EXPECT_EQ(visits, expected) << parameter;
  }
}

TEST_F(ShippedAutoGifts, NoWalkThroughTheMenusMeetsOffersOnTwoVisitsInARow) {
  const Screen screens[] = {kMain, kMap, kDetail};
  // The default seed gives the same walk in each run, so a failure can be repeated.
  std::minstd_rand walk;
  int offers = 0;
  bool hadOffer = false;
  for (int visit = 1; visit <= 300; ++visit) {
    const bool hasOffer = !Visit(screens[walk() % std::size(screens)], 1).empty();
    EXPECT_FALSE(hadOffer && hasOffer) << "at visit " << visit;
    hadOffer = hasOffer;
    if (hasOffer) ++offers;
  }
  // Without this, the test would also pass if no offer ever opened.
  EXPECT_GT(offers, 0);
}

TEST_F(ShippedAutoGifts, ARestartGivesWayToTheMapOnlyBeforeItsFirstVisit) {
  EXPECT_TRUE(RaceServices::Get().IsOfferWaitingOnMap());
  // With a parameter of 3, say, three visits make the fourth the next one, at which the offer is
  // due again. The map has been visited by then, so a restart no longer waits for it.
  Visit(kMap, gifts.GetParameterA(PayType::MultiCoin));
  EXPECT_TRUE(Checker::ForeseeAutoGiftCheck(Gift::DoubleCoin));
  EXPECT_FALSE(RaceServices::Get().IsOfferWaitingOnMap());
}

TEST_F(AutoGifts, TheMapOffersTheStarterPackFirstAndNothingBelowItsLevel) {
  gifts.SetParameterA(PayType::NewPlayerGift, 3);
  gifts.SetParameterA(PayType::MultiCoin, 2);
  // Visit 1 suits both parameters and goes to the starter pack. Visit 3 suits only 2, visit 4 only
  // 3 and visit 5 only 2, while visits 2 and 6 suit neither.
  EXPECT_THAT(Visit(kMap, 6), ElementsAre(Pair(1, NewPlayerGift), Pair(3, DoubleCoin), Pair(4, NewPlayerGift),
                                          Pair(5, DoubleCoin)));

  // Six visits are behind, so the seventh is foreseen, and 7 leaves 1 when divided by 3. What
  // rules the offer out below is therefore the level and not the visit.
  EXPECT_TRUE(Checker::ForeseeAutoGiftCheck(Gift::NewPlayerGift));
  gifts.SetLevelLimitActive(PayType::NewPlayerGift, false);
  gifts.SetDateLimitActiveState(PayType::NewPlayerGift, true);
  save.SetCurrentChallengeLevel(MinLevel(PayType::NewPlayerGift) - 1);
  EXPECT_FALSE(Checker::ForeseeAutoGiftCheck(Gift::NewPlayerGift));
  EXPECT_THAT(Visit(kMap, 6), IsEmpty());
  // The map counts visits even when no offer is within reach, unlike the other two screens.
  EXPECT_EQ(kMap.visits(), 12);
}

TEST_F(AutoGifts, TheMainScreenFallsBackOnTheBigGiftOnItsSignInDays) {
  gifts.SetParameterA(PayType::ZirozAveGift, 1);
  // Nine sign-ins, past the last day listed, still bring the big gift. Two, which fall between the
  // days listed, do not.
  gifts.SetSignInDaysToShow(PayType::ZirozAveGift, {1, 7});
  save.SetSignInTimes(9);
  EXPECT_THAT(Visit(kMain, 2), ElementsAre(Pair(1, ZeltorFamily), Pair(2, GiftPackage)));
  save.SetSignInTimes(2);
  EXPECT_THAT(Visit(kMain, 2), IsEmpty());
  // The two visits without an offer were counted all the same, as the player's level was still
  // high enough.
  EXPECT_EQ(kMain.visits(), 4);

  // With neither offer in reach a visit does not count, and the same goes for the hero detail.
  save.SetCurrentChallengeLevel(1);
  Visit(kMain, 2);
  Visit(kDetail, 2);
  EXPECT_EQ(kMain.visits(), 4);
  EXPECT_EQ(kDetail.visits(), 0);
}

TEST_F(AutoGifts, AnOfferThatIsTakenOrHasNoLimitStaysAway) {
  const std::pair<Gift, std::function<void()>> cases[] = {
      {Gift::DoubleCoin, [&] { save.SetForeverDoubleCoin(1); }},
      {Gift::NewPlayerGift, [&] { save.SetHuiKuiMiniGiftState(true); }},
      {Gift::OneKeyToFullLevel, [&] { save.SetOneKeyToFullLevelGetedState(true); }},
      {Gift::HuiKuiBigGift, [&] { save.SetHuiKuiBigGiftState(gifts.GetGiftID(PayType::ZirozAveGift)); }},
      {Gift::ZeltJiaZhu,
       [&] {
         save.SetModelState({101, 201, 301, 401, 501});
       }},
      {Gift::ZeltZhaohuan, [&] { gifts.SetLevelLimitActive(PayType::ZeltZhaohuan, false); }},
  };
  for (const auto& [gift, ruleOut] : cases) {
    // The visit is 1 for each gift, so only the player's state or the limit can change the answer.
    // The cases add up on one save, and this first check shows that the earlier ones have not
    // ruled out the next gift.
    EXPECT_TRUE(Checker::AutoGiftCheck(gift, 1)) << EnumName(gift);
    ruleOut();
    EXPECT_FALSE(Checker::AutoGiftCheck(gift, 1)) << EnumName(gift);
  }
}

TEST_F(AutoGifts, NothingOpensInTheTutorialOrInThePayVersionsWithoutThem) {
  // Twenty visits to each screen give any offer that repeats plenty of turns to appear.
  const auto expectSilence = [] {
    for (const Screen& screen : {kMain, kMap, kDetail}) EXPECT_THAT(Visit(screen, 20), IsEmpty());
    for (const Gift gift : EnumValues<Gift>()) EXPECT_FALSE(Checker::ForeseeAutoGiftCheck(gift));
    EXPECT_FALSE(Checker::bIsRandomModel());
  };
  using enum PayVersionItemType;
  for (const PayVersionItemType version : {RovoRi, ZirozAve, KorvuRovoRi, VovivUruz}) {
    PlatformSetting::Instance()->payVersionType = version;
    expectSilence();
  }
  // Goes back to a pay version that has offers, so that the silence that follows can only come
  // from the unfinished tutorial.
  PlatformSetting::Instance()->payVersionType = LiBaoBai;
  game.Run("set IsUIGuideEnd false");
  expectSilence();
}

TEST_F(AutoGifts, TheOpenLevelsAreReadOnceButTheRandomHerosIsNot) {
  gifts.SetMinLevelToShow(PayType::MultiCoin, kLateLevel + 1);
  // This offer's lowest level was just raised above the player's, but the level read before still
  // holds. The random hero's is looked up each time, so the same change takes effect at once
  // below.
  EXPECT_TRUE(Checker::ForeseeAutoGiftCheck(Gift::DoubleCoin));
  EXPECT_TRUE(Checker::bIsRandomModel());
  gifts.SetMinLevelToShow(PayType::ZeltZhaohuan, kLateLevel + 1);
  EXPECT_FALSE(Checker::bIsRandomModel());
}

TEST_F(AutoGifts, AHeroDetailThatIsLeftAtOnceMakesNoOffer) {
  Dialogs().ShowModule(CharacterDetail);
  // The detail is left after a tenth of a second. The further second shows that no offer follows
  // the player to the main screen.
  EXPECT_EQ(game.Run("wait 0.1; key Escape; wait 1; dialog"), "MainInterface\n");
  EXPECT_EQ(kDetail.visits(), 0);
}

TEST_F(AutoGifts, TheHeroDetailOffersTheHeroThatItShows) {
  save.UpdateModelState(202);
  game.Run("tap RightOnClick; tap ZaohuanOnClick; until OneKeyToFullLevel 2; wait 0.5");
  // The name must be that of the hero reached by moving to the right, and Escape then closes the
  // offer without leaving the detail.
  EXPECT_EQ(TextOf(OneKeyToFullLevel, "Name"), "Sweval");
  EXPECT_EQ(game.Run("key Escape; dialog"), "CharacterDetail\n");
}

}  // namespace
}  // namespace brakkovar
