/*
 * Drives the level map and the briefing that follows it through scripted taps and keys, then
 * compares the screen and the save with what is expected. Each test first changes the save that
 * MenuScene has prepared, where level 7 is the current one, and only then boots the game, so that
 * the map opens on the changed data. Both groups of tests share one fixture, since the second is
 * an alias that only gives its tests another suite name.
 */
#include "data/codecs/TextCodec.h"
#include "data/tables/GameLevelData.h"
#include "engine/sprites/Sprite.h"
#include "menus/LevelInfoControllor.h"
#include "menus/MenuScene.h"

namespace brakkovar {
namespace {

class LevelMap : public MenuScene {
 protected:
  void OpenMap() {
    Boot();
    game.Run("tap LevelGameButton; wait 0.6");
  }

  // The frame, the lit stars and whether it responds.
  static std::string LookOf(int level) {
    // Builds one string from three facts, so that a single comparison covers them: a level with
    // two lit stars gives "btn_level_green**", and a button that does not respond adds " off".
    Node& item = NodeOf(LevelSelect, fmt::format("Map/Content/Levels/LevelItem{}", level));
    const Ref<Button> button = item.GetComponentInChildren<Button>();
    std::string look = button->GetComponent<Sprite>()->SpriteName();
    for (const Ref<Node>& star : button->GetNode().Find("Stars/Lit")->Children())
      look += star->IsActiveInScene() ? "*" : "";
    return look + (button->Responds() ? "" : " off");
  }

  // The content moves left as the map scrolls, so the sign is turned to give a distance that grows
  // with the level.
  static float Scrolled() { return -NodeOf(LevelSelect, "Map/Content").LocalPosition().x; }
};

TEST_F(LevelMap, ShowsEachLevelsStateAndOneWonWithoutAStarAsPassed) {
  // Three entries cover levels 1 to 3 only. Level 3 has no star and level 6 has no entry at all,
  // yet both must look passed because they lie below the current level 7.
  save.SetLevelStarState({3, 2, 0});
  OpenMap();
  for (const auto& [level, look] : {std::pair{1, "btn_level_color***"},
                                    {2, "btn_level_green**"},
                                    {3, "btn_level_green"},
                                    {6, "btn_level_green"},
                                    {7, "btn_level_yellow"},
                                    {8, "btn_level_gray off"}}) {
    EXPECT_EQ(LookOf(level), look) << level;
  }
  game.Run("tap LevelItem6/LevelButton; until LevelInfo 1");
  EXPECT_EQ(TextOf(LevelInfo, "RightContent/Ribbon/Title"), "Race 6");
  game.Run("key Escape; until LevelSelect 1; key Escape; until MainInterface 1; tap LeftButton");
}

TEST_F(LevelMap, TheRemoteStartsOnTheCurrentLevelAndTheMapFollowsIt) {
  OpenMap();
  // The focus must already be on level 7 before any key is pressed.
  EXPECT_THAT(game.Run("focus"), testing::HasSubstr("LevelItem7/"));
  EXPECT_EQ(Scrolled(), NodeOf(LevelSelect, "Map/Content/Levels/LevelItem7").LocalPosition().x);
  // Six presses lead from level 7 to level 1, and the focus is checked after each, so a skipped
  // level fails at once.
  for (int level = 6; level > 0; --level)
    EXPECT_THAT(game.Run("key Left; focus"), testing::HasSubstr(fmt::format("LevelItem{}/", level)));
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(LevelMap, TheFreeEditionOpensEveryLevelFromTheFifth) {
  save.SetPayVersionType("VovivUruz");
  // With level 5 as the current one, level 40 would be out of reach in the ordinary edition, where
  // even the level after the current one is off.
  save.SetCurrentChallengeLevel(5);
  save.SetLevelStarState({1, 1, 1, 1});
  OpenMap();
  EXPECT_EQ(LookOf(4), "btn_level_green*");
  EXPECT_EQ(LookOf(40), "btn_level_green");
  EXPECT_EQ(Scrolled(), 7100);
  EXPECT_FALSE(FindButton("NewPlayerGiftButton") || FindButton("ThreeStarButton"));
}

TEST_F(LevelMap, PassesStraightOnToAnEarlyLevelWhoseClockIsItsTimeBudget) {
  save.SetCurrentChallengeLevel(3);
  // The third entry belongs to level 3. Its "1" marks the first task alone as done, so the second
  // must show no mark.
  save.SetLevelMissionState({"", "", "1"});
  OpenMap();
  // The tap asked for the map, but the briefing is on top. The checks below read its nodes, so the
  // test stops here if it is not open.
  ASSERT_EQ(CurrentDialog(), "LevelInfo");
  EXPECT_EQ(TextOf(LevelInfo, "RightContent/Tasks/TaskItem0/Text"),
            fmt::format("Finish within {} seconds", GameLevelData::Instance().GetUseTime(3)));
  EXPECT_TRUE(Shows(LevelInfo, "RightContent/Tasks/TaskItem0/Done"));
  EXPECT_FALSE(Shows(LevelInfo, "RightContent/Tasks/TaskItem1/Done"));
}

using Briefing = LevelMap;

TEST_F(Briefing, StartsOnTheLastPointOfStaminaAndAllowsNoWayBack) {
  save.SetItemNum(ItemType::Strength, 0);
  save.SetGameMode("WuJin");
  OpenMap();
  // Without stamina the second start leads to the gift package instead of a race, and the selected
  // level stays 1.
  game.Run("tap StartButton; until LevelInfo 1; tap StartButton; until GiftPackage 1; key Escape; wait 0.5");
  EXPECT_EQ(save.GetSelectedLevel(), 1);

  save.SetItemNum(ItemType::Strength, 1);
  // Both keys come after the start has been accepted. The dialog's name with no button listed
  // after it shows that neither key left the briefing and that nothing can be pressed again.
  game.Run("tap StartButton; key Escape; key Return; wait 1");
  EXPECT_EQ(game.Run("dialog; buttons"), "LevelInfo\n");
  game.Run("until GamePlayerUI");
  EXPECT_EQ(save.GetItemNum(ItemType::Strength), 0);
  EXPECT_EQ(save.GetSelectedLevel(), 7);
  EXPECT_FALSE(save.IsWuJinGameMode());
}

TEST_F(Briefing, LendsTheChampionToAPlayerWhoIsStuckEarlyOn) {
  struct Case {
    int level;
    int failures;
    int plays;
    bool lent;
  };
  Boot();
  // The first two rows differ only in the number of plays, which is enough to refuse the loan.
  // Levels 2 and 11 lie just outside the levels that get it, so even nine failures do not help
  // there.
  for (const Case& each : {Case{3, 3, 3, true},
                           {3, 3, 4, false},
                           {3, 2, 2, false},
                           {2, 9, 0, false},
                           {10, 3, 10, true},
                           {11, 9, 0, false}}) {
    // All eleven levels get the same count, which leaves no doubt about which entry is read, up to
    // the highest level in the table.
    const auto forEveryLevel = [](int count) { return TextCodec::Join(std::vector(11, count)); };
    game.Run(fmt::format(R"(set EachLevelFailCount "{}"; set LevelCount "{}")", forEveryLevel(each.failures),
                         forEveryLevel(each.plays)));
    LevelInfoControllor::Instance()->InitDataForLevel(each.level);
    LevelInfoControllor::Instance()->StartOnClick();
    EXPECT_EQ(save.GetSelectModelIsTestDrive(), each.lent) << each.level;
    // The rows share one save, so the refusals after a loan also show that the selection has gone
    // back from 505 to 101.
    EXPECT_EQ(save.GetSelectedModel(), each.lent ? 505 : 101) << each.level;
  }
}

TEST_F(Briefing, ALockedHeroMustBeUnlockedBeforeItCanStart) {
  save.SetItemNum(ItemType::Coin, 100'000);
  OpenMap();
  game.Run("tap StartButton; until LevelInfo 1; tap RightButton");
  EXPECT_FALSE(FindButton("StartButton"));
  game.Run("tap ZaohuanButton; tap StartButton");
  EXPECT_EQ(save.GetSelectedModel(), 201);
}

TEST_F(Briefing, OpensADueOfferUnlessThePlayerHasAlreadyLeft) {
  save.SetPayVersionType("ZirozAve");
  OpenMap();
  // Leaving at once must cancel the offer for good: it may not open over the map a second later.
  // The next start stays in the briefing, where the offer does come.
  game.Run("tap StartButton; key Escape; wait 1");
  EXPECT_EQ(CurrentDialog(), "LevelSelect");
  game.Run("tap StartButton; until NewPlayerGift 1");
}

}  // namespace
}  // namespace brakkovar
