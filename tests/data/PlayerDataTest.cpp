/*
 * Drives the shared PlayerData through its setters and checks three effects: the stored text, the
 * events raised and the calls made to the achievement keeper. The fixture connects a recording
 * keeper and gathers event values in one list, so a test subscribes first, changes the player,
 * then compares. Expected lists such as 0|3 suppose that the player starts without earlier
 * entries.
 */
#include <climits>

#include "data/Roles.h"
#include "data/save/PlayerData.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Turns three kinds of call into lines of one list, so a test can check their order across kinds
// as well as their arguments.
class RecordingKeeper : public AchievementKeeper {
 public:
  void Check(AchievementType type, int num) override {
    calls.push_back(fmt::format("{} {}", EnumName(type), num));
  }
  void SetAchievementIds(const IntList& ids) override { calls.push_back("ids " + TextCodec::Join(ids)); }
  void RefreshAlreadyDone(const IntList& ids) override { calls.push_back("done " + TextCodec::Join(ids)); }

  std::vector<std::string> calls;
};

class Save : public testing::Test {
 protected:
  void Record(Event<int>& event) {
    event.Subscribe(listener, [this](int value) { heard.push_back(value); });
  }
  std::string Stored(std::string_view key) { return player.GetProperty(key).ToText(); }

  PlayerData& player = PlayerData::Instance();
  RecordingKeeper& keeper = AchievementKeeper::Connect<RecordingKeeper>();
  Object listener;
  IntList heard;
};

TEST_F(Save, ItemChangesRaiseEventsAndGainsCountForAchievements) {
  Record(player.JewelChangeEvent);
  player.SetItemNum(ItemType::Jewel, 5);
  player.AddItemNumByName("Jewel", 20);
  // The text 2 names the jewel just as Jewel does. Taking 30 from 25 leaves -5, so a count may go
  // below zero.
  player.ReduceItemNumByName("2", 30);
  player.AddItemNum(ItemType::Apple, 3);
  EXPECT_THAT(heard, ElementsAre(5, 25, -5));
  EXPECT_THAT(keeper.calls, ElementsAre("CollectJewel_Total 20"));

  const LogCapture log;
  EXPECT_EQ(player.GetItemNumByName("20"), 0);
  EXPECT_THAT(log.errors, ElementsAre("Error Type : 20"));
  EXPECT_THROW(player.GetItemNumByName("Gold"), std::invalid_argument);
}

TEST_F(Save, ItemCountsSaturate) {
  player.AddItemNum(ItemType::Coin, INT_MAX);
  player.AddItemNum(ItemType::Coin, INT_MAX);
  EXPECT_EQ(player.GetItemNum(ItemType::Coin), INT_MAX);
  // Minus INT_MIN is one more than an int can hold, so the amount cannot simply be negated and
  // added.
  player.ReduceItemNum(ItemType::Pear, INT_MIN);
  EXPECT_EQ(player.GetItemNum(ItemType::Pear), INT_MAX);
}

TEST_F(Save, VovivUruzRefillsMoneyButReportsTheSpentCount) {
  player.SetPayVersionType("VovivUruz");
  Record(player.CoinChangeEvent);
  player.SetItemNum(ItemType::Coin, 10'000);
  EXPECT_EQ(player.GetItemNum(ItemType::Coin), 10'000);
  player.ReduceItemNum(ItemType::Coin, 1);
  EXPECT_EQ(player.GetItemNum(ItemType::Coin), 9'999'999);
  // The event carries 9,999 while the getter gives 9,999,999, so a handler cannot take its
  // argument for the current count.
  EXPECT_THAT(heard, ElementsAre(10'000, 9'999));
}

TEST_F(Save, ASceneChangeKeepsTheEggHandlers) {
  Record(player.CoinChangeEvent);
  Record(player.EggChangeEvent);
  player.ClearPlayerDataChangeEvent();
  player.SetItemNum(ItemType::Coin, 1);
  player.SetItemNum(ItemType::ColorEgg, 2);
  EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(Save, AHeroReplacesItsFamilysEntry) {
  player.SetProperty("ModelState", "101|203");
  Record(player.UpdateModelChangeEvent);
  // 204 takes the place of 203 and the count stays 2; 501 finds no entry of its family and is
  // appended. The reported levels 4 and 1 match the last digits of 204 and 501.
  player.UpdateModelState(204);
  player.UpdateModelState(501);
  EXPECT_EQ(Stored("ModelState"), "101|204|501");
  EXPECT_THAT(heard, ElementsAre(204, 501));
  EXPECT_THAT(keeper.calls,
              ElementsAre("Role_Count_Total 2", "AnyRole_Level 4", "Role_Count_Total 3", "AnyRole_Level 1"));
}

TEST_F(Save, PerLevelWritesLandOnTheirOwnLevel) {
  player.SetLevelStarState(2, 3);
  // Levels count from 1: level 2 gets its 3 behind a padded 0, and a write to level 0 changes
  // nothing.
  player.SetLevelStarState(0, 1);
  EXPECT_EQ(Stored("LevelStarState"), "0|3");
  EXPECT_EQ(player.GetLevelStarState(7), 0);

  player.SetLevelMissionState(3, {3});
  // Missions are merged, not replaced: 3 is already there, so only 4 is added.
  player.SetLevelMissionState(3, {4, 3});
  EXPECT_EQ(player.GetLevelMissionState(), "||3*4");
  EXPECT_TRUE(player.GetLevelMissionState(3, 4));
  EXPECT_FALSE(player.GetLevelMissionState(1, 3));

  player.SetSelectedLevel(3);
  player.SetEachLevelFailCount(1);
  player.SetEachLevelFailCount(1);
  EXPECT_EQ(Stored("EachLevelFailCount"), "0|0|2");

  player.SetYizeGiftGetedState(3, true);
  EXPECT_EQ(Stored("YizeGiftGetedState"), "0|0|1");
  EXPECT_EQ(Stored("PassGameGiftGetedState"), "0|0");
}

TEST_F(Save, SingleEntriesGoThroughTheListSetterOrChangeNothing) {
  player.SetAchievementIds({1, 4});
  player.SetAchievementIds(1, 5);
  player.SetAchievementAreadyIsGet({0, 0});
  player.SetAchievementAreadyIsGet(1, 4);
  EXPECT_THAT(keeper.calls, ElementsAre("ids 1|4", "ids 1|5", "done 0|0", "done 0|4"));

  const LogCapture log;
  player.SetAchievementCurrentNum({0, 1.5F});
  // Index 2 lies past a list of two, so the list stays as it was and a line is logged.
  player.SetAchievementCurrentNum(2, 9);
  EXPECT_THAT(player.GetAchievementCurrentNum(), ElementsAre(0, 1.5F));
  EXPECT_EQ(player.GetClearanceRedState(-1), 0);
  EXPECT_THAT(log.lines, ElementsAre("Error Index !", "GetClearanceRedState index is error"));
}

TEST_F(Save, SomeValuesAreRefused) {
  // A refused value throws nothing; reading it back shows that the old one stayed.
  player.SetGameMode("wujin");
  EXPECT_EQ(player.GetGameMode(), "Level");
  player.SetDailyMissionCurNum({1});
  EXPECT_THAT(player.GetDailyMissionCurNum(), IsEmpty());
}

}  // namespace
}  // namespace brakkovar
