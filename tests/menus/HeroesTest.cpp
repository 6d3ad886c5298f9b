/*
 * Checks the main screen's hero carousel, the detail screen opened from it, and the badges, offers
 * and dialogs around them. Most tests set up the save first, because Boot builds the screen from
 * it, and then send text commands and read labels back from the nodes. A hero's id is its base
 * number plus its level: 101 is Merrin at level 1, 503 Pettin at level 3. A name without a level
 * belongs to a hero not yet owned.
 */
#include "data/services/QualitySetting.h"
#include "data/tables/ModelData.h"
#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "menus/MainInterfaceControllor.h"
#include "menus/MenuScene.h"
#include "menus/carousel/HeroPurchase.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;

class MainScreenTest : public MenuScene {
 protected:
  static std::string Name() { return TextOf(MainInterface, "Plate/Name"); }

  static std::vector<std::string> HeroesOnStage() {
    std::vector<std::string> names;
    for (const Ref<Node>& hero : NodeOf(MainInterface, "Carousel/Heroes").Children()) {
      // Heroes that are not shown stay in the tree as inactive nodes, so activity decides and not
      // presence.
      if (hero->IsActive()) names.push_back(hero->Name());
    }
    return names;
  }

  void Swipe(float pixels) {
    const Vec2 start(640, 360);
    Input::PostPointerDown(Input::kMouse, start);
    // The press needs a frame of its own before the release. No move is posted between them, so
    // the distance is known only from where the pointer is lifted.
    game.RunFrames(1);
    Input::PostPointerUp(Input::kMouse, start + Vec2(pixels, 0));
    game.RunFrames(2);
  }
};

// Buy takes the present id and pays for the next one, so 200 is charged the 500 of row 201. With
// 499 coins nothing changes. One coin more pays for 201, the 7 jewels for 202, and 203, priced in
// Card, goes through without touching either balance. The levels replace one another, which leaves
// 203 alone beside 101.
TEST(HeroPurchase, ChargesCoinsAndJewelsOnlyAndNeverMoreThanThePlayerHas) {
  OverrideAsset("Data/ModelData.csv",
                "Id,UpgradeCostType,UpgradeCost\r201,Coin,500\r202,Jewel,7\r203,Card,9");
  PlayerData& save = PlayerData::Instance();
  save.SetItemNum(ItemType::Coin, 499);
  save.SetItemNum(ItemType::Jewel, 7);
  EXPECT_FALSE(HeroPurchase(200).Buy());
  EXPECT_THAT(save.GetModelState(), ElementsAre(101));

  save.AddItemNum(ItemType::Coin, 1);
  for (const int id : {200, 201, 202}) EXPECT_TRUE(HeroPurchase(id).Buy()) << id;
  EXPECT_THAT(save.GetModelState(), ElementsAre(101, 203));
  EXPECT_EQ(save.GetItemNum(ItemType::Coin), 0);
  EXPECT_EQ(save.GetItemNum(ItemType::Jewel), 0);
}

TEST_F(MainScreenTest, OpensOnTheSelectedHeroAndTurnsRoundByArrowAndSwipe) {
  save.SetModelState({101, 503});
  save.SetSelectedModel(503);
  Boot();
  EXPECT_EQ(Name(), "Pettin Lvl3");
  const Node& marker = NodeOf(MainInterface, "Carousel/PagePoint/Marker");
  const float lastDot = marker.LocalPosition().x;

  game.Run("tap RightButton");
  EXPECT_THAT(HeroesOnStage(), ElementsAre("Merrin"));
  // From the last hero the arrow wraps to the first; the dots lie evenly around 0, so the marker's
  // x just changes sign.
  EXPECT_EQ(marker.LocalPosition().x, -lastDot);
  // A swipe has to exceed 30 pixels to turn the carousel. To the right it goes to the previous
  // hero, so 31 wraps from Merrin to Pettin and the next 31 leads on to Flovan.
  for (const auto& [pixels, name] : {std::pair{30, "Merrin Lvl1"},
                                     {-30, "Merrin Lvl1"},
                                     {31, "Pettin Lvl3"},
                                     {31, "Flovan"},
                                     {-31, "Pettin Lvl3"}}) {
    Swipe(static_cast<float>(pixels));
    EXPECT_EQ(Name(), name) << pixels;
  }
  EXPECT_EQ(marker.LocalPosition().x, lastDot);
}

TEST_F(MainScreenTest, AHeroBoughtHereIsSelectedAndOwnedOnEveryScreen) {
  Boot();
  game.Run("tap RightButton; tap ZaohuanButton");
  // The tap could not be paid for, so the name still carries no level.
  EXPECT_EQ(Name(), "Sweval");
  EXPECT_EQ(TextOf(MainInterface, "HeroButtons/ZaohuanButton/Badge/Count"), "");

  save.SetItemNum(ItemType::Coin, ModelData::Instance().GetUpgradeCost(201));
  // The badge follows the save at once, without a frame in between.
  EXPECT_EQ(TextOf(MainInterface, "HeroButtons/ZaohuanButton/Badge/Count"), "1");
  game.Run("tap ZaohuanButton");
  EXPECT_EQ(Name(), "Sweval Lvl1");
  EXPECT_EQ(save.GetSelectedModel(), 201);
  // Starting a level passes through further screens, and none of them may put another hero in
  // place of the one bought.
  game.Run("tap LevelGameButton; wait 0.3; tap StartButton; until LevelInfo 1; tap StartButton");
  EXPECT_EQ(save.GetSelectedModel(), 201);
}

TEST_F(MainScreenTest, TheDetailRaisesAHeroToItsLastLevelAndTheMainScreenFollows) {
  const ModelData& heroes = ModelData::Instance();
  save.SetModelState({101, 204});
  save.SetItemNum(ItemType::Coin, heroes.GetUpgradeCost(205));
  Boot();
  game.Run("tap ZaohuanButton; until CharacterDetail 1; tap RightButton");
  // While a next level exists, the value shows the present speed and the one to come; at the last
  // level, 205, a single number is left and both raise buttons go.
  EXPECT_EQ(TextOf(CharacterDetail, "RightContent/Speed/Value"),
            fmt::format("{}->{}", heroes.GetRunSpeed(204), heroes.GetRunSpeed(205)));

  game.Run("tap ZaohuanButton");
  EXPECT_EQ(TextOf(CharacterDetail, "RightContent/Speed/Value"), fmt::format("{}", heroes.GetRunSpeed(205)));
  EXPECT_FALSE(FindButton("ZaohuanButton") || FindButton("OneKeyButton"));
  game.Run("key Escape; wait 0.5");
  EXPECT_FALSE(Shows(CharacterDetail, "LeftContent"));
  EXPECT_EQ(Name(), "Sweval Lvl5");
  EXPECT_THAT(HeroesOnStage(), ElementsAre("Sweval"));
  // At its last level the hero has a different button on the main screen, which must open the
  // detail as well.
  game.Run("tap MaxLevelButton; until CharacterDetail 1");
}

TEST_F(MainScreenTest, TheEndlessRaceNeedsItsLevelAndAnOwnedHeroButNoStamina) {
  Boot();
  // Tapped before the level is set, so it must not start the race. With level 8 in place, the hero
  // to the left is not owned and the summon opens instead; only back on Merrin does the race
  // begin.
  game.Run("tap ClassicGameButton; wait 0.2; until MainInterface 0");
  save.SetCurrentChallengeLevel(8);
  game.Run(
      "tap LeftButton; tap ClassicGameButton; until ZeltorZhaohuan 1; key Escape; until MainInterface 1");
  game.Run("tap RightButton; tap ClassicGameButton; until GamePlayerUI");
  EXPECT_TRUE(save.IsWuJinGameMode());
  EXPECT_EQ(save.GetItemNum(ItemType::Strength), 10);
}

TEST_F(MainScreenTest, BadgesHideAtZeroAndOnlyTheWheelsIsCapped) {
  Boot();
  // 99 is the last count shown in full on the wheel. Zero and negative counts give an empty label
  // on both badges.
  for (const auto& [count, wheel, tasks] :
       {std::tuple{99, "99", "99"}, {0, "", ""}, {100, "99+", "100"}, {-1, "", ""}}) {
    MainInterfaceControllor::Instance()->SetTurnplateCount(count);
    MainInterfaceControllor::Instance()->SetTaskCount(count);
    EXPECT_EQ(TextOf(MainInterface, "RightSide/TurnplateButton/Badge/Count"), wheel);
    EXPECT_EQ(TextOf(MainInterface, "LeftSide/MissionButton/Badge/Count"), tasks);
  }
}

TEST_F(MainScreenTest, TheBackKeyAsksFirstUnlessTheHostHandlesLeaving) {
  Boot();
  // The first Escape opens the question and the second closes it. After the host's channel type is
  // set to 0, the third asks the engine to quit with no dialog in between.
  game.Run("key Escape; until ExitGame 1; key Escape; host SetChannelType 0; key Escape");
  EXPECT_EQ(CurrentDialog(), "MainInterface");
  EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(MainScreenTest, TheFreeEditionShowsNoOffersEvenAfterAPurchase) {
  // Set before Boot, so the screen is built for this edition from the start.
  save.SetPayVersionType("VovivUruz");
  Boot();
  game.Run("tap RightButton; tap ZaohuanButton");
  for (const char* button : {"FamilyButton", "DiscountButton", "ActivityButton", "MonthCardButton"})
    EXPECT_FALSE(FindButton(button)) << button;
}

TEST_F(MainScreenTest, OnASlowDeviceTheDetailComesAndGoesAtOnce) {
  Boot();
  QualitySetting::deviceQualityLevel = DeviceQualityLevel::Low;
  game.Run("tap ZaohuanButton");
  // Read right after the tap with no wait, so the panel must already stand at its final place
  // instead of sliding in; the Escape below is checked the same way.
  EXPECT_EQ(NodeOf(CharacterDetail, "RightContent").LocalPosition().x, 210);
  game.Run("key Escape");
  EXPECT_FALSE(Shows(CharacterDetail, "RightContent"));
}

TEST_F(MainScreenTest, InARaceTheDetailBringsTheTopBarAndCannotBeTurned) {
  save.SetCurrentChallengeLevel(8);
  Boot();
  game.Run("tap ClassicGameButton; until GamePlayerUI; wait 5");
  save.SetItemNum(ItemType::Jewel, 3);
  game.Run("open CharacterDetail");
  EXPECT_EQ(TextOf(PropertyDisplay, "AddJewel/Row/Count"), "3");
  EXPECT_TRUE(FindButton("AddJewel"));
  // Neither the arrow nor the swipe area may be there, since the hero cannot be changed during a
  // race.
  EXPECT_FALSE(FindButton("Carousel/LeftButton") || FindButton("SlideArea"));
  game.Run("tap BackButton");
  // The top bar came with the detail and has to leave with it, as the race goes on underneath.
  EXPECT_FALSE(Shows(PropertyDisplay, "AddJewel"));
}

// Runs its test once for each value of the auto-renew flag.
class LastMonthsCard : public MenuScene, public testing::WithParamInterface<bool> {};

TEST_P(LastMonthsCard, StaysOnlyIfItRenewsItself) {
  const bool renews = GetParam();
  save.SetPlatformType("Sarkin");
  save.SetMonthCardGiftState(true);
  // Marked as collected before Boot. A renewed card must clear this mark so that the rewards can
  // be had again; an expired one loses the card and leaves the mark alone.
  save.SetMonthCardGiftRewardsState(true);
  save.SetMonthCardGiftAutoRenewState(renews);
  save.SetBuyMonthCardDate(2);
  Boot();
  EXPECT_EQ(save.GetMonthCardGiftState(), renews);
  EXPECT_EQ(save.GetMonthCardGiftRewardsState(), !renews);
  EXPECT_EQ(Shows(MainInterface, "LeftSide/MonthCardButton/AfterGetBtn"), renews);
}

INSTANTIATE_TEST_SUITE_P(AutoRenew, LastMonthsCard, testing::Bool());

TEST_F(MenuScene, TheOpenedEndlessModeIsAnnouncedOverTheMainScreen) {
  // Set before the first command, so that the announcement is already due when the main screen
  // appears.
  GlobalConst::ShowModuleType = LockTip;
  game.Run("until LockTip");
  EXPECT_THAT(TextOf(LockTip, "Tip"), testing::StartsWith("Has been opened"));
  game.Run("tap SureButton; until MainInterface 1; wait 0.5");
  EXPECT_FALSE(Shows(LockTip, "Tip"));
}

}  // namespace
}  // namespace brakkovar
