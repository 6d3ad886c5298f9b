/*
 * Puts small CSV texts in place of the shipped tables and checks how their cells become values,
 * from the bare grid up to heroes, levels, shop and wheel. The tables are reached through
 * Instance(), so a test replaces the text before it asks for the table. Gifts come from a
 * connected GiftConfiguration, and the last test works on a file written through FileTool.
 */
#include "data/Roles.h"
#include "data/save/FileTool.h"
#include "data/save/PlayerData.h"
#include "data/services/ToolController.h"
#include "data/tables/ItemGroupData.h"
#include "data/tables/LevelData.h"
#include "data/tables/ModelData.h"
#include "data/tables/RewardData.h"
#include "data/tables/SelfLocalGameLevelData.h"
#include "data/tables/ShopData.h"
#include "data/tables/TurnplateData.h"
#include "data/tables/WuJingConfigData.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;

void OverrideTable(std::string_view name, const std::vector<std::string>& lines) {
  OverrideAsset(fmt::format("Data/{}.csv", name), TextCodec::Join(lines, "\r\n"));
}

TEST(TableFormat, TrimsOnlyIdsAndSkipsBlankLines) {
  // The id " 7 " is trimmed, while the cell beside it keeps its blanks and still parses as 7. The
  // fourth cell has no column and is dropped, and a row with an empty id is skipped.
  const CellGrid grid("Id,A,B\r\n 7 , 7 ,x,excess\r\n\r\n,skipped\r\nname,,2.5\r\n\r\n");
  EXPECT_THAT(grid.RowIds(), ElementsAre("7", "name"));
  EXPECT_EQ(grid.Find("A", 7)->text, " 7 ");
  EXPECT_EQ(grid.Find("A", "7")->integer, 7);
  EXPECT_EQ(grid.Find("B", "name")->decimal, 2.5F);
  EXPECT_EQ(grid.Find("B", "name")->integer, std::nullopt);
  EXPECT_EQ(grid.Find("Id", 7), nullptr);
  // Only a carriage return with a line feed ends a line, so this text is one long header without
  // rows.
  EXPECT_THAT(CellGrid("Id,A\n1,x\n").RowIds(), testing::IsEmpty());
}

TEST(TableFormat, AMalformedTableIsNotKept) {
  // In turn an id twice, a column twice and a row that is too short. Each call has to load anew,
  // so a failed load may leave no instance behind.
  for (const char* text : {"Id,Name\r\n1,a\r\n1,b", "Id,Name,Name\r\n1,a,b", "Id,Name\r\n1"}) {
    OverrideAsset("Data/RewardData.csv", text);
    EXPECT_ANY_THROW(RewardData::Instance()) << text;
  }
  OverrideTable("RewardData", {"Id,Name", "1,Coins"});
  EXPECT_EQ(RewardData::Instance().GetName(1), "Coins");
}

TEST(TableFormat, AMissingCellIsLoggedAndEmpty) {
  const LogCapture log;
  EXPECT_EQ(RewardData::Instance().GetName(999), "");
  // Compared before the calls that throw, so that nothing they log can count. Only text falls back
  // to empty; a missing number or item type throws.
  EXPECT_THAT(log.errors, ElementsAre("<color=yellow>This File : Data/RewardData key : 999 and Name is "
                                      "missing! Please Check Data File.</color>"));
  EXPECT_ANY_THROW(RewardData::Instance().GetItemType(999));
  EXPECT_ANY_THROW(ModelData::Instance().GetRunSpeed(999));
}

class HeroTable : public testing::Test {
 protected:
  HeroTable() {
    // The run speeds differ, so the speed read tells which row was used. Only the capital "TRUE"
    // of hero 101 counts as in use.
    OverrideTable("ModelData", {"Id,IsUse,MaxLevel,RunSpeed,UpgradeCostType,UpgradeCost",
                                "101,TRUE,5,71,Jewel,200", "102,true,5,72,Coin,40", "103,true,5,73,Apple,1",
                                "104,true,5,74,Jewel,10", "105,true,5,75,Coin,50"});
  }
};

TEST_F(HeroTable, ALockedFamilyReadsAsLevelOne) {
  const ModelData& heroes = ModelData::Instance();
  EXPECT_EQ(heroes.GetRunSpeed(100), 71);
  EXPECT_EQ(heroes.GetNextRunSpeed(100), 72);
  EXPECT_EQ(heroes.GetNextRunSpeed(102), 73);
  EXPECT_EQ(heroes.GetNextRunSpeed(105), 75);
  EXPECT_EQ(heroes.GetMaxRunSpeed(100), 75);
  EXPECT_EQ(heroes.GetUseModelDataCount(), 1);
}

TEST_F(HeroTable, TheBadgeCountsAffordableUpgradesInARow) {
  // Costs come from the row being reached and add up. Hero 101 with 90 coins and 10 jewels pays 40
  // coins, passes the Apple row uncounted, pays 10 jewels and then 50 coins: 3. With 9 jewels it
  // stops before row 104 with 1, although 50 coins are left.
  const std::array<int, 4> kCases[] = {
      // hero, coins, jewels, badge
      {100, 0, 199, 0}, {100, 0, 200, 1}, {101, 90, 9, 1},
      {101, 89, 10, 2}, {101, 90, 10, 3}, {105, 999, 999, 0},
  };
  for (const auto& [hero, coins, jewels, badge] : kCases) {
    PlayerData::Instance().SetItemNum(ItemType::Coin, coins);
    PlayerData::Instance().SetItemNum(ItemType::Jewel, jewels);
    EXPECT_EQ(ToolController::GetTipCounnt(hero), badge) << hero << " " << coins << " " << jewels;
  }
}

TEST(ItemGroups, LaterFieldsAreOptional) {
  // Items are split at |, fields at ^ and numbers at *. Row 2 throws because it has no rotation,
  // while scale and the other text may be left out. The length 40 is the z of item B; A lies at 3.
  OverrideTable("ItemGroupData", {"Id,Content", "1,A^1*2*3^0.0* 0.0* 0.0* 1.0|B^0*0*40^0*1*0*0^2*2*2^0&19",
                                  "2,A^0*0*0", "3,"});
  const ItemGroupData& groups = ItemGroupData::Instance();
  const auto items = groups.GetContentList(1);
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0].pos, Vec3(1, 2, 3));
  EXPECT_EQ(items[0].rotate, kNoRotation);
  EXPECT_EQ(items[0].scale, kOne);
  EXPECT_EQ(items[1].rotate.y, 1);
  EXPECT_EQ(items[1].otherInfo, "0&19");
  EXPECT_EQ(groups.GetGroupLen(1), 40);
  EXPECT_ANY_THROW(groups.GetContentList(2));

  const LogCapture log;
  EXPECT_ANY_THROW(groups.GetGroupLen(3));
  EXPECT_THAT(log.errors, ElementsAre("no content"));
}

TEST(EndlessRewards, GoByTheLastThresholdPassed) {
  OverrideTable("WuJingConfigData", {"Id,RewardDis,RewardJewelCount", "1,500|1000|2000,1|2|3"});
  // A threshold must be exceeded to count: 1000 still pays 1, and 1001 pays 2. Below the first
  // threshold the first reward is paid, so 300 gives 1.
  for (const auto& [distance, jewels] : {std::pair{300.0F, 1}, {1000, 1}, {1001, 2}, {2500, 3}}) {
    EXPECT_EQ(WuJingConfigData::Instance().GetJewelCountByDistance(distance), jewels) << distance;
  }
}

class FixedGifts : public GiftConfiguration {
  std::string GetContent(PayType /*payType*/) override { return "2*50|1*9"; }
  std::optional<IntList> GetLevelsArrayToShow(PayType payType) override {
    return payType == PayType::InnerGameGift ? std::nullopt : std::optional(IntList{4});
  }
};

TEST(Levels, ExpandTheirAwardsAndOfferEachGiftOnce) {
  GiftConfiguration::Connect<FixedGifts>();
  OverrideTable("RewardData", {"Id,Name,ItemType,IconName", "1,Gold,Coin,c", "2,Gems,Jewel,j"});
  OverrideTable("LevelData", {"Id,LevelAward2Star", "1,1=100|2=5"});
  const LevelData& levels = LevelData::Instance();
  EXPECT_EQ(levels.GetLevelAwardStarStr(2, 1), "Gold=Coin=c=100|Gems=Jewel=j=5");

  EXPECT_TRUE(levels.GetFreeYizeGiftState(4));
  EXPECT_FALSE(levels.GetFreeYizeGiftState(5));
  EXPECT_FALSE(levels.GetYizeGiftState(4));
  PlayerData::Instance().SetYizeGiftGetedState(4, true);
  EXPECT_FALSE(levels.GetFreeYizeGiftState(4));
  EXPECT_TRUE(levels.GetPassGameGiftState(4));
}

TEST(Shop, RowsShowTheFirstRewardButTheThirdIsDoubleCoins) {
  GiftConfiguration::Connect<FixedGifts>();
  OverrideTable("ShopData", {"Id,PayJsonType", "1,CoinGift", "2,JewelGift", "3,JewelGift"});
  const ShopData& shop = ShopData::Instance();
  EXPECT_EQ(shop.GetCount(2), 50);
  EXPECT_EQ(shop.GetItemType(2), ItemType::Jewel);
  // Rows 2 and 3 share a pay type, so the difference comes from the row id. GetIndex() gives the
  // first row of a type, hence 2, and 0 when no row has it.
  EXPECT_EQ(shop.GetItemType(3), ItemType::DoubleCoin);
  EXPECT_EQ(shop.GetIndex(PayType::JewelGift), 2);
  EXPECT_EQ(shop.GetIndex(PayType::Reborn), 0);
}

TEST(Wheel, PaysItemsOrPhoneCredit) {
  OverrideTable("TurnplateData", {"Id,ItemType,AwardCount", "1,HuaFei,5", "2,Apple,100"});
  PlayerData& player = PlayerData::Instance();
  player.SetHuaFeiAmount(2.5F);
  // The index starts at 0, so this pays table row 1: 2.5 + 5 = 7.5.
  TurnplateData::Instance().AddAward(0);
  TurnplateData::Instance().AddAward(1);
  EXPECT_EQ(player.GetHuaFeiAmount(), 7.5F);
  EXPECT_EQ(player.GetItemNum(ItemType::Apple), 100);
}

TEST(LevelOverride, ReadsRowsAddedToItsOwnFile) {
  SelfLocalGameLevelData& levels = SelfLocalGameLevelData::Instance();
  EXPECT_FALSE(levels.IsIDExist(3));
  levels.CheckAndInitData();
  EXPECT_EQ(levels.GetDataRow(), 0);

  const std::string header = FileTool::ReadFile(levels.FileName, false).value();
  // The row is added straight after the header, which relies on the header ending its own line.
  // The file changed after the first reading, so CheckAndInitData() has to run again.
  FileTool::createORwriteFile(levels.FileName, header + "3,note,1|2,90,2,201,Rank,Coast,Coast1,1\r");
  levels.CheckAndInitData();
  EXPECT_TRUE(levels.IsIDExist(3));
  EXPECT_EQ(levels.GetUseTime(3), 90);
}

}  // namespace
}  // namespace brakkovar
