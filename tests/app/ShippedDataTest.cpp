// The data that ships: every value reads through its getter, and every reference leads somewhere. A getter
// throws for a malformed cell and logs an error for a missing one; either fails the test.
#include <set>

#include "data/enums/AchievementType.h"
#include "data/enums/GameLevelModel.h"
#include "data/enums/PropType.h"
#include "data/save/PlayerData.h"
#include "data/services/AudioManger.h"
#include "data/tables/AchievementData.h"
#include "data/tables/ActivityData.h"
#include "data/tables/BuySkillData.h"
#include "data/tables/ClearanceRedPaperData.h"
#include "data/tables/CommonGiftAwardData.h"
#include "data/tables/ConvertCenterData.h"
#include "data/tables/DailyMissionData.h"
#include "data/tables/GameLevelData.h"
#include "data/tables/GamePlayingActivityData.h"
#include "data/tables/GuideTextData.h"
#include "data/tables/ItemGroupData.h"
#include "data/tables/LevelData.h"
#include "data/tables/LuckyNumbersData.h"
#include "data/tables/MissionData.h"
#include "data/tables/ModelData.h"
#include "data/tables/OnlineActivityData.h"
#include "data/tables/PayData.h"
#include "data/tables/PropConfigData.h"
#include "data/tables/ReserveTables.h"
#include "data/tables/RewardData.h"
#include "data/tables/RoadData.h"
#include "data/tables/ShopData.h"
#include "data/tables/SignInData.h"
#include "data/tables/StrengthData.h"
#include "data/tables/TurnplateData.h"
#include "data/tables/WuJingConfigData.h"
#include "data/tables/WuJingScenepathData.h"
#include "engine/core/Assets.h"
#include "engine/scene/Prefab.h"
#include "offers/PayJsonData.h"
#include "support/Testing.h"

// Evaluates the expressions for each row `id` of the table `t`.
#define READ_ROWS(Table, ...) ForEachRow<Table>([](const Table& t, int id) { __VA_ARGS__; })

namespace brakkovar {
namespace {

using testing::Contains;

// Reading the values is the test.
void Read(const auto&... /*values*/) {}

// Calls visit with the table and the number of each row. Ids are stored as text and parsed inside
// EXPECT_NO_THROW, so an id that is no number is reported like a malformed cell. An exception
// costs only the rest of its own row, and the loop goes on to the next one. The trace puts the
// table and row on failures from the helpers that visit calls.
template <class Table, class Visit>
void ForEachRow(Visit visit) {
  const Table& table = Table::Instance();
  // Without this an empty table would pass, since the loop below would have nothing to check.
  EXPECT_GT(table.DataRow, 0) << TypeName(typeid(Table));
  for (const std::string& id : table.RowIds()) {
    SCOPED_TRACE(TypeName(typeid(Table)) + " row " + id);
    EXPECT_NO_THROW(visit(table, TextCodec::Parse<int>(id)));
  }
}

// Looks a sprite up by its bare name, whichever set it lies in, so a table need not say which set
// that is.
void ExpectSprite(const std::string& name) {
  // Built on the first call and kept, because the folders would otherwise be listed again for each
  // of the many names checked.
  static const std::set<std::string> sprites = [] {
    std::set<std::string> names;
    for (const std::string& set : Assets::List("Sprites")) {
      for (const std::string& file : Assets::List("Sprites/" + set)) {
        // Cuts at the last dot, so coin_2.png is kept as coin_2. A file without a dot keeps its
        // whole name, as rfind then gives npos.
        names.insert(file.substr(0, file.rfind('.')));
      }
    }
    return names;
  }();
  EXPECT_TRUE(sprites.contains(name)) << "no sprite " << name;
}

// For getters that give several icons at once. An empty list passes, so this does not prove that
// there is an icon.
void ExpectSprite(const std::vector<std::string>& names) {
  for (const std::string& name : names) ExpectSprite(name);
}

void ExpectPrefab(const std::string& path) {
  EXPECT_TRUE(Prefab::Exists(path)) << "no prefab " << path;
}

// Checks that each id is a row of the table. Row ids are text, so 7 is looked up as "7", and a row
// written "07" would not match. An empty list passes; where a number of entries matters, the
// caller has to check the size itself.
template <class Table>
void ExpectRows(const std::vector<int>& ids) {
  for (const int id : ids) EXPECT_THAT(Table::Instance().RowIds(), Contains(std::to_string(id)));
}

// The two lists belong together by position, the first count to the first id, so one entry too few
// in either would leave a reward without its amount.
void ExpectRewards(const std::vector<int>& ids, const std::vector<int>& counts) {
  ExpectRows<RewardData>(ids);
  EXPECT_EQ(ids.size(), counts.size());
}

// A course is scenery, a road model and a row of points, each named separately in the tables. Two
// prefabs that both exist are not enough, for the points could still belong to another road.
void ExpectCourse(const std::string& scenery, const std::string& road, int pointsId) {
  ExpectPrefab("Environment/" + scenery);
  ExpectPrefab("Road/" + road);
  // The type in the row of points must be the very name of the road's prefab, which ties the cars'
  // path to the model that is shown.
  EXPECT_EQ(RoadData::Instance().GetType(pointsId), road);
}

// The first group is laid once and the others in turn, so there must be two.
void ExpectGroups(const std::string& list) {
  // The list comes as the text of a cell, so a caller that already has numbers must join them
  // first.
  const auto ids = TextCodec::ParseList<int>(list);
  EXPECT_GE(ids.size(), 2);
  ExpectRows<ItemGroupData>(ids);
}

TEST(ShippedData, EveryCellReads) {
  // No Driver is started in this test. The stored gift configuration is connected by hand, ahead
  // of the first table read.
  GiftConfiguration::Connect<StoredGiftConfiguration>();
  // The expressions are joined by the comma operator, so they run from left to right and their
  // values are dropped. The first one that throws ends its row and the cells after it go unread,
  // so a repaired row can still show a second mistake. A missing sprite does not throw, and the
  // row goes on.
  READ_ROWS(AchievementData, t.GetCheckType(id), t.GetLevel(id), t.GetTargetNum(id), t.GetIsCumulative(id),
            t.GetTitleName(id), ExpectSprite(t.GetIconName(id)), t.GetDesc(id), t.GetRewardIdArr(id),
            t.GetRewardCountArr(id));
  READ_ROWS(ActivityData, t.GetTitle(id), ExpectSprite(t.GetIconName(id)), t.GetDesc(id),
            t.GetUISceneModuleType(id));
  READ_ROWS(BuySkillData, t.GetBuyType(id), t.GetCost(id));
  READ_ROWS(ClearanceRedPaperData, t.GetTargetLevel(id), t.GetAwardType(id), t.GetAwardCount(id));
  READ_ROWS(CommonGiftAwardData, t.GetAwardCount(id), t.GetAwardType(id),
            ExpectSprite(t.GetAwardIconName(id)));
  READ_ROWS(ConvertCenterData, t.GetItemType(id), t.GetFruitItemType(id), t.GetTargetName(id),
            ExpectSprite(t.GetTargetIcon(id)), t.GetMaterialName(id), ExpectSprite(t.GetMaterialIcon(id)),
            t.GetMaterialCount(id), t.GetDescription(id));
  READ_ROWS(DailyMissionData, t.GetMissionName(id), t.GetMissionDes(id), t.GetMissionType(id),
            t.GetMissionTarget(id), t.GetMissionReward(id), ExpectSprite(t.GetMissionIcon(id)));
  READ_ROWS(GameLevelData, t.GetNode(id), t.GetContent(id), t.GetGroupIDList(id), t.GetUseTime(id),
            t.GetCircleCount(id), t.GetStrOpponent(id), t.GetOpponentList(id), t.GetGameLevelModel(id),
            t.GetSceneType(id), t.GetRoadModelName(id), t.GetRoadPointID(id), t.GetLevelLen(id));
  READ_ROWS(GamePlayingActivityData, t.GetScore(id), t.GetAwardType(id), t.GetAwardCount(id));
  READ_ROWS(GuideTextData, t.GetIsShow(id), t.GetText(id), t.GetXScale(id), t.GetPosition(id));
  READ_ROWS(ItemGroupData, t.GetNode(id), t.GetContent(id), t.GetContentList(id));
  READ_ROWS(LevelData, t.GetDropItemRewardIdList(id), t.GetDropItemRewardIdListCount(id),
            t.GetMissionIdList(id), t.GetMissionNumList(id), t.GetLittleMonsterPropPercent(id),
            t.GetBigMonsterPropPercent(id), t.GetLevelTotalTime(id), t.GetMechaCoolTimeReduceValue(id),
            ExpectSprite(t.GetLevelIcon(id)), t.GetAheadDis(id), t.GetLastDis(id));
  READ_ROWS(LuckyNumbersData, t.GetAwardType(id), t.GetAwardCount(id), t.GetDesc(id),
            t.GetLuckyNumbersType(id));
  READ_ROWS(MissionData, ExpectSprite(t.GetIcon(id)), t.GetMissionType(id), t.GetGameDes(id), t.GetDesc(id),
            t.GetItemType(id));
  READ_ROWS(ModelData, t.GetIsUse(id), t.GetName(id), t.GetDesc(id), t.GetPrefabName(id),
            t.GetMechaPrefabName(id), t.GetZeltorSound(id), t.GetZeltorShowSound(id), t.GetSkillSound(id),
            t.GetChangeSound(id), ExpectSprite(t.GetPlayerIcon(id)), ExpectSprite(t.GetRoleIcon(id)),
            t.GetMaxLevel(id), t.GetUpgradeCostType(id), t.GetUpgradeCost(id), t.GetRunSpeed(id),
            t.GetAcceleration(id), t.GetOppRunSpeed(id), t.GetOppAcceleration(id), t.GetShapeTime(id),
            t.GetSkillLevel(id), t.GetLevelSkill(id), ExpectSprite(t.GetLevelSkillIcon(id)),
            t.GetLevelSkillDesc(id), t.GetZhaohuanCostType(id), t.GetZhaohuanCost(id), t.GetNextRunSpeed(id),
            t.GetNextAcceleration(id), t.GetNextShapeTime(id), t.GetMaxRunSpeed(id), t.GetMaxAcceleration(id),
            t.GetMaxShapeTime(id));
  READ_ROWS(PayData, t.GetPayCode(id), t.GetDesc(id), t.GetPayType(id), t.GetPayTypeStr(id),
            t.GetPayBtName(id), t.GetCost(id));
  READ_ROWS(PropConfigData, t.GetAddCoin(id), t.GetSkillTime(id), t.GetVertigoTime(id),
            ExpectSprite(t.GetIconName(id)), t.GetPropRate(id), t.GetNPCPropRate(id));
  READ_ROWS(TipsData, t.GetContent(id), t.GetProportion(id));
  READ_ROWS(AboutUsData, t.GetContent(id));
  READ_ROWS(RandomPhoneNumData, t.GetPhoneNum(id));
  READ_ROWS(ModelAnimationData, t.GetModelName(id), t.GetAnimationName(id), t.GetFirstFrame(id),
            t.GetLastFrame(id), t.GetWrapMode(id), t.GetLoop(id), t.GetLockRotation(id), t.GetLockY(id),
            t.GetLockXZ(id), t.GetCallBack(id));
  READ_ROWS(ItemData, t.GetEditName(id), t.GetPrefableName(id), t.GetItemType(id));
  READ_ROWS(PlayerSkillData, t.GetTitle(id), t.GetDesc(id), ExpectSprite(t.GetIconName(id)),
            t.GetCostCount(id), t.GetCostType(id), ExpectSprite(t.GetTypeName(id)), t.GetItemType(id));
  READ_ROWS(RewardData, t.GetName(id), t.GetItemType(id), ExpectSprite(t.GetIconName(id)));
  READ_ROWS(RoadData, t.GetNote(id), t.GetType(id), t.GetContent(id), t.GetPointList(id));
  READ_ROWS(ShopData, t.GetPayJsonType(id), ExpectSprite(t.GetGiftIcon(id)), t.GetPayId(id),
            t.GetItemName(id), ExpectSprite(t.GetIconName(id)), t.GetCount(id), t.GetItemType(id),
            t.GetCost(id));
  READ_ROWS(SignInData, t.GetRewardIdArr(id), t.GetRewardCountArr(id), t.GetTitle(id));
  READ_ROWS(StrengthData, t.GetCostCount(id), t.GetCount(id), ExpectSprite(t.GetTypeName(id)),
            t.GetItemType(id));
  READ_ROWS(WuJingConfigData, t.GetInitTime(id), t.GetReduceTime(id), t.GetMinTime(id), t.GetOpponentList(id),
            t.GetIDList(id));
  READ_ROWS(WuJingScenepathData, t.GetSceneName(id), t.GetPathModelName(id), t.GetPathID(id),
            t.GetInitTime(id), t.GetReduceTime(id), t.GetMinTime(id));
  // These getters count from zero while the row ids count from one: row 1 is read as index 0.
  // Passing id itself would skip the first award and ask for one past the last.
  READ_ROWS(TurnplateData, t.GetAwardCount(id - 1), ExpectSprite(t.GetSpriteName(id - 1)),
            t.GetAwardName(id - 1), t.GetProbability(id - 1), t.AddAward(id - 1));
  // The getters take the enum rather than a number, so a row id has to double as the value of a
  // ComplainType.
  READ_ROWS(ComplainData, t.GetDesc(ComplainData::ComplainType(id)),
            t.GetContent(ComplainData::ComplainType(id)));
  // A distance of a billion stands for a run longer than the table foresees. It must still earn
  // jewels instead of falling out of the last range.
  EXPECT_GT(WuJingConfigData::Instance().GetJewelCountByDistance(1e9F), 0);
  for (const auto type : EnumValues<OnlineActivityData::UrlType>()) {
    EXPECT_EQ(OnlineActivityData::Instance().GetUrl(type), "");
  }
}

TEST(ShippedData, EveryKeyOfEveryGiftConfigurationReads) {
  PayJsonData& gifts = PayJsonData::Instance();
  // Made before the first InitData, so it catches what is logged while a configuration loads as
  // well as while its keys are read. A missing key does not throw, so without the check after the
  // loops this test would have to rely on others to notice it.
  const LogCapture log;
  for (const PayVersionItemType version : EnumValues<PayVersionItemType>()) {
    // Each pass loads another configuration into the one shared instance, so whatever is read
    // until the next pass belongs to this version. Anything set by hand, such as an active state,
    // has to be set after this call.
    gifts.InitData(EnumName(version));
    // Read only needs its arguments evaluated. Unlike the comma list in READ_ROWS, function
    // arguments have no fixed order, so none of these calls may depend on another having run
    // first.
    Read(gifts.GetIsJsonCtrlBt(), gifts.GetHintTextDependOnBt(), gifts.GetBtNeedShowCost(),
         gifts.GetFreeRebornTimes());
    for (const PayType offer : EnumValues<PayType>()) {
      SCOPED_TRACE(EnumName(version) + " " + EnumName(offer));
      // Looking an offer up must give the same offer back, which fails if its row in PayData names
      // a different one.
      EXPECT_EQ(PayData::Instance().GetPayType(offer), offer);
      gifts.SetIsActivedState(offer, true);  // or its levels would not be read
      // The result may hold no list, and value() insists on one. An offer without levels therefore
      // fails here instead of passing with nothing checked.
      ExpectRows<LevelData>(gifts.GetLevelsArrayToShow(offer).value());
      ExpectRows<SignInData>(gifts.GetSignInDaysToShow(offer));
      ExpectSprite(gifts.GetGiftItemsIconArr(offer));
      ExpectSprite(gifts.GetPropsCostIcon(offer));
      ExpectSprite(gifts.GetCloseBtSprite(offer));
      // Nothing catches an exception here as ForEachRow does. The first malformed value ends the
      // whole test, and the offers and versions after it go unread.
      Read(gifts.GetIsActivedState(offer), gifts.GetIsAsReplenishGift(offer), gifts.GetParameterA(offer),
           gifts.GetLevelLimitActiveState(offer), gifts.GetMinLevelToShow(offer),
           gifts.GetMaxRoleLevelToShow(offer), gifts.GetDateLimitActiveState(offer),
           gifts.GetGiftShowTimes(offer), gifts.GetGiftID(offer), gifts.GetSignInDaysToShow(offer),
           gifts.GetLevelsArrayToShow(offer), gifts.GetGiftItems(offer), gifts.GetGiftItemsTypeArr(offer),
           gifts.GetGiftItemsNameArr(offer), gifts.GetGiftItemsCountsArr(offer), gifts.GetContent(offer),
           gifts.GetUsePropsState(offer), gifts.GetPropsCost(offer), gifts.GetPropsCostType(offer),
           gifts.GetPropsCostCount(offer), gifts.GetGiftTitle(offer), gifts.GetButtonText(offer),
           gifts.GetNeedShowCancelBt(offer), gifts.GetCloseBtScale(offer), gifts.GetNowBuyOnClickArea(offer),
           gifts.GetDescText1ActiveState(offer), gifts.GetDescText1(offer),
           gifts.GetDescText2ActiveState(offer), gifts.GetDescText2(offer),
           gifts.GetHintText1ActiveState(offer), gifts.GetHintText1(offer), gifts.GetHint1FontSize(offer),
           gifts.GetHintText1Color(offer), gifts.GetHintText1ShadowColor(offer),
           gifts.GetHintText1OutlineColor(offer), gifts.GetHintText2ActiveState(offer),
           gifts.GetHintText2(offer), gifts.GetHint2FontSize(offer), gifts.GetHintText2Color(offer),
           gifts.GetHintText2ShadowColor(offer), gifts.GetHintText2OutlineColor(offer));
    }
  }
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST(ShippedData, TheSaveTemplateHoldsEveryKey) {
  PlayerData& p = PlayerData::Instance();
  // The result is dropped, because an item without a key in the template shows itself by the error
  // that the getter logs. Following the enum means that a new item is covered without a change
  // here.
  for (const ItemType item : EnumValues<ItemType>()) p.GetItemNum(item);
  // In a new save each step of the guide starts as true. A new step in the enum needs its key in
  // the template as well.
  for (const UIGuideType step : EnumValues<UIGuideType>()) EXPECT_TRUE(p.GetUIGuideState(step));
  // The heroes that a new player owns must be rows of ModelData, and the selected one must be
  // among them: with 104 and 201 owned, 104 may be selected but 105 may not.
  ExpectRows<ModelData>(p.GetModelState());
  EXPECT_THAT(p.GetModelState(), Contains(p.GetSelectedModel()));
  // This value is kept for each hero, so the loop follows the rows of ModelData. A new row there
  // also needs an entry in the template.
  ForEachRow<ModelData>([&](const ModelData& /*heroes*/, int hero) { p.GetManJiPercent(hero); });
  // This list is kept by hand. It does not grow with the save as the loops above do, so a getter
  // for a new key has to be added to it.
  Read(p.GetSelectedLevel(), p.GetCurrentChallengeLevel(), p.GetLevelStarState(), p.GetLevelMissionState(),
       p.GetLevePlayCount(), p.GetEachLevelFailCount(), p.GetWuJinHighestScroe(), p.GetGameMode(),
       p.GetIsUnlockWuJinState(), p.GetNewPlayerState(), p.GetSelectedModel(), p.GetSelectModelIsTestDrive(),
       p.GetModelState(), p.GetRandomBoxSkill(), p.GetStartFlySkill(), p.GetDeadFlySkill(),
       p.GetRoleRelaySkill(), p.GetExtraPowerSkill(), p.GetIsUIGuideEnd(), p.GetShowRebornGuide(),
       p.GetShowShowUpgradeGuide(), p.GetSoundState(), p.GetMusicState(), p.GetSoundVolume(),
       p.GetMusicVolume(), p.GetForeverDoubleCoin(), p.GetHuiKuiMiniGiftState(), p.GetHuiKuiBigGiftState(),
       p.GetOneKeyToFullLevelGetedState(), p.GetZeltBrotherState(), p.GetYizeGiftGetedStateArr(),
       p.GetPassGameGiftGetedStateArr(), p.GetCTypeBagState(), p.GetCommonGiftIsBuy(), p.GetCommonGiftType(),
       p.GetMonthCardGiftState(), p.GetMonthCardGiftAutoRenewState(), p.GetMonthCardGiftRewardsState(),
       p.GetIsShowedMonthCardGift(), p.GetBuyMonthCardDate(), p.GetRemoveAds(), p.GetIsGetPlayerLevelGift(),
       p.GetFirstOneStar(), p.GetFirstTwoStar(), p.GetFreeRebornTimes(), p.GetPlatformType(),
       p.GetChannelType(), p.GetPayVersionType(), p.GetPlatform(), p.GetChannel(), p.GetPayVersion(),
       p.GetPayVersionEnable(), p.GetIsATypeBagState(), p.GetIsBTypeBagState(), p.GetIsCTypeBagState(),
       p.GetPlayBreathingEffectState(), p.GetPlayFingerGuideState(), p.GetStrengthRecoverLT(),
       p.GetSignInTimes(), p.GetLastSignInDate(), p.GetLastActivityNoticeDate(), p.GetLastSmashDate(),
       p.GetLastSmashRecoverLT(), p.GetUseSmashTime(), p.GetLastTurnplateDate(),
       p.GetLastTurnplateRecoverLT(), p.GetUseTurnplateTime(), p.GetAchievementIds(),
       p.GetAchievementCurrentNum(), p.GetAchievementState(), p.GetAchievementAreadyIsGet(),
       p.GetDailyMissionCurNum(), p.GetDailyMissionState(), p.GetDailMissionCurMissionId(),
       p.GetDailyMissionDateTime(), p.GetClearanceRedInit(), p.GetClearanceRedIds(), p.GetClearanceRedState(),
       p.GetClearanceRedAlreadyIsGet(), p.GetLuckyNumbersOneState(), p.GetLuckyNumbersSixState(),
       p.GetLuckyNumbersEightState(), p.GetLuckyNumbersOneSixEightState(), p.GetGamePlayingActivityInit(),
       p.GetGamePlayingActivityScore(), p.GetGamePlayingActivityStage(), p.GetGamePlayingActivityAchievie(),
       p.GetGamePlayingActivityAllAchievie(), p.GetHuaFeiAmount(), p.GetHistoricHuaFeiAmount(),
       p.GetPhoneNumber());
}

TEST(ShippedData, LevelsNameWhatExists) {
  // A level is split over two tables, one for the race and one for the briefing and its rewards.
  // Both must have the same ids, or a level would lack one of its halves.
  EXPECT_EQ(GameLevelData::Instance().RowIds(), LevelData::Instance().RowIds());
  ForEachRow<GameLevelData>([](const GameLevelData& races, int level) {
    // The result is dropped. The call is here to fail on a name that is no GameLevelModel, which
    // EveryCellReads does not notice because it only fetches the text.
    ParseEnum<GameLevelModel>(races.GetGameLevelModel(level));
    // This table keeps the id of the points as text, while the endless courses below give it as a
    // number, so only this call has to parse it.
    ExpectCourse(races.GetSceneType(level), races.GetRoadModelName(level),
                 TextCodec::Parse<int>(races.GetRoadPointID(level)));
    ExpectGroups(races.GetContent(level));
    // Opponents are drawn from the same table as the player's heroes, so each must be a row of
    // ModelData.
    ExpectRows<ModelData>(races.GetOpponentList(level));
  });
  ForEachRow<LevelData>([](const LevelData& levels, int level) {
    // Each icon needs a second sprite under the same name with _gray added. EveryCellReads checks
    // only the plain one, so a new level icon takes two files.
    ExpectSprite(levels.GetLevelIcon(level) + "_gray");
    ExpectRewards(levels.GetDropItemRewardIdList(level), levels.GetDropItemRewardIdListCount(level));
    ExpectRows<MissionData>(levels.GetMissionIdList(level));
    // The briefing has three lines, each with a mission and a drop.
    EXPECT_EQ(levels.GetMissionIdList(level).size(), 3);
    // The numbers belong to the missions by position, so both lists need three entries. The counts
    // of the drops need no line of their own, as ExpectRewards has already matched their size to
    // that of the ids.
    EXPECT_EQ(levels.GetMissionNumList(level).size(), 3);
    EXPECT_EQ(levels.GetDropItemRewardIdList(level).size(), 3);
    // Each result from one star to three needs a text for its award in this level.
    for (const int stars : {1, 2, 3}) EXPECT_NE(levels.GetLevelAwardStarStr(stars, level), "");
  });
  READ_ROWS(WuJingScenepathData, ExpectCourse(t.GetSceneName(id), t.GetPathModelName(id), t.GetPathID(id)));
  // GetIDList gives numbers, but ExpectGroups takes a list as it stands in a cell. Join turns them
  // back into text, which ParseList then splits again.
  READ_ROWS(WuJingConfigData, ExpectGroups(TextCodec::Join(t.GetIDList(id))),
            ExpectRows<ModelData>(t.GetOpponentList(id)));
}

TEST(ShippedData, EndlessRunsGoToEveryWorldAndTheLastCourseIsASpare) {
  std::set<std::string> levelWorlds;
  ForEachRow<GameLevelData>(
      [&](const GameLevelData& races, int level) { levelWorlds.insert(races.GetSceneType(level)); });
  // The draw never reaches the last row.
  const WuJingScenepathData& courses = WuJingScenepathData::Instance();
  // Sets, because several courses may share a world or a road, and only which ones occur matters
  // here.
  std::set<std::string> worlds;
  std::set<int> roads;
  // Stops one short of the end: with 8 rows it visits 1 to 7 and leaves out 8. This counts on ids
  // that run from 1 without a gap, where DataRow is also the id of the last row.
  for (int id = 1; id < courses.DataRow; ++id) {
    worlds.insert(courses.GetSceneName(id));
    roads.insert(courses.GetPathID(id));
  }
  // Equal sets work both ways: no world of the levels is left out of the endless runs, and no
  // endless course goes to a world that the levels lack.
  EXPECT_EQ(worlds, levelWorlds);
  EXPECT_EQ(worlds.size(), 5);
  // The road of the last row must already occur in an earlier one, so leaving that row out of the
  // draw loses no road. A course with a new road must therefore not be added at the end.
  EXPECT_THAT(roads, Contains(courses.GetPathID(courses.DataRow)));
}

TEST(ShippedData, ItemGroupsRunForwardsAndStayOnTheRoad) {
  // The limit holds on both sides, since the offset is compared without its sign: -18 and 18 pass,
  // 18.5 does not.
  constexpr float kWidestOffset = 18;
  // Filled from ItemData first, because the groups below name their items by prefab and are
  // checked against this set. A prefab that exists but has no row in ItemData is still refused.
  std::set<std::string> assets;
  ForEachRow<ItemData>([&](const ItemData& items, int id) {
    ExpectPrefab("Items/" + items.GetPrefableName(id));
    assets.insert(items.GetPrefableName(id));
  });
  // This group must exist whether or not a level lists it, so it is asked for here by number.
  ExpectRows<ItemGroupData>({5000});
  ForEachRow<ItemGroupData>([&](const ItemGroupData& groups, int id) {
    // Starts again at zero for each group, as positions count from the group's own beginning. An
    // item behind that point fails at once.
    float reached = 0;
    for (const ItemContentStru& item : groups.GetContentList(id)) {
      EXPECT_THAT(assets, Contains(item.prefabName));
      EXPECT_LE(std::abs(item.pos.x), kWidestOffset);
      // Items may stand side by side but not go back: 10, 10, 25 passes, while 10, 25, 20 fails at
      // the 20. New items therefore belong at their place in the list, not simply at its end.
      EXPECT_GE(item.pos.z, reached);
      reached = item.pos.z;
      // A pooled box keeps its last setting unless it is given another.
      EXPECT_TRUE(item.prefabName != "PropBox" || !item.otherInfo.empty());
    }
  });
}

TEST(ShippedData, HeroesAndPropsAreComplete) {
  ForEachRow<ModelData>([](const ModelData& heroes, int id) {
    ExpectPrefab("Characters/" + heroes.GetPrefabName(id));
    ExpectPrefab("Characters/" + heroes.GetMechaPrefabName(id));
    // Only these two currencies may pay for an upgrade, though ItemType has more names that would
    // parse.
    EXPECT_THAT(heroes.GetUpgradeCostType(id), testing::AnyOf("Coin", "Jewel"));
    // All four sounds are kept as text and must be names in SoundName. A misspelt one throws here,
    // and ForEachRow reports it with the hero's row.
    for (const std::string& sound : {heroes.GetZeltorSound(id), heroes.GetZeltorShowSound(id),
                                     heroes.GetSkillSound(id), heroes.GetChangeSound(id)}) {
      ParseEnum<AudioManger::SoundName>(sound);
    }
  });
  // Bringing a hero into use or retiring one changes this count, and the number here has to change
  // with it.
  EXPECT_EQ(ModelData::Instance().GetUseModelDataCount(), 5);
  // Both cells are fetched as text, so EveryCellReads says nothing about their contents. Here the
  // type must be the name of an item and the cost a whole number.
  READ_ROWS(BuySkillData, ParseEnum<ItemType>(t.GetBuyType(id)), TextCodec::Parse<int>(t.GetCost(id)));

  // Adds up two sets of chances at once, GetPropRate in the first component and GetNPCPropRate in
  // the second.
  Vec2 chances{0, 0};
  for (const PropType prop : EnumValues<PropType>()) {
    chances +=
        Vec2(PropConfigData::Instance().GetPropRate(prop), PropConfigData::Instance().GetNPCPropRate(prop));
  }
  // Each set must come to 1 by itself, with a little room for rounding in the sums. A new prop
  // with a chance of 0.1 means taking 0.1 from the others, in both columns if it is in both.
  EXPECT_THAT(chances, IsNear(Vec2(1, 1), 1e-4));
}

TEST(ShippedData, RewardsNameWhatExists) {
  // Several activities take a reward id for the value of an ItemType.
  for (const ItemType item : EnumValues<ItemType>()) {
    // The number of an item is used directly as a row id, so the item with value 3 must be what
    // reward row 3 gives. Reordering ItemType or the rows breaks this.
    EXPECT_EQ(RewardData::Instance().GetItemType(static_cast<int>(item)), item);
  }
  for (const PayType offer :
       {PayType::PowerGift, PayType::CoinGift, PayType::JewelGift, PayType::ZirozAveGift}) {
    // Each of these offers needs its own place in the shop, and an index of 0 or less does not
    // count as one.
    EXPECT_GT(ShopData::Instance().GetIndex(offer), 0);
  }
  // The double coins must stay in row 3. EveryDialogTest opens their purchase by the same number,
  // as kDoubleCoinRow, so moving the row means changing both.
  EXPECT_EQ(ShopData::Instance().GetIndex(PayType::MultiCoin), 3);

  ForEachRow<AchievementData>([](const AchievementData& achievements, int id) {
    ExpectRewards(achievements.GetRewardIdArr(id), achievements.GetRewardCountArr(id));
    const int check = achievements.GetCheckType(id);
    // The cast accepts whatever number the cell holds and cannot fail by itself. Only the search
    // among the listed values shows that the number has a meaning, and the message gives it as it
    // stands in the table.
    EXPECT_THAT(EnumValues<AchievementType>(), Contains(AchievementType(check))) << "CheckType " << check;
  });
  ForEachRow<CommonGiftAwardData>([](const CommonGiftAwardData& gifts, int id) {
    // Types and counts go together by position here as well, but only their number is compared,
    // not whether the types are rows of RewardData.
    EXPECT_EQ(gifts.GetAwardType(id).size(), gifts.GetAwardCount(id).size());
  });
  READ_ROWS(ClearanceRedPaperData, ExpectRewards(t.GetAwardType(id), t.GetAwardCount(id)),
            ExpectRows<LevelData>({TextCodec::Parse<int>(t.GetTargetLevel(id))}));
  // The braces make a list with this one id in it, not a list of that length, so a single reward
  // can use the same check as the others.
  READ_ROWS(GamePlayingActivityData, ExpectRows<RewardData>({t.GetAwardType(id)}));
  READ_ROWS(LuckyNumbersData, ExpectRows<RewardData>({t.GetAwardType(id)}));
  // The reward is one cell that holds its type and amount together, so it is parsed as a whole and
  // then asked for its type.
  READ_ROWS(DailyMissionData, Reward::Parse(t.GetMissionReward(id)).Type(),
            ParseEnum<DailyMissionType>(t.GetMissionType(id)));
  ForEachRow<SignInData>([](const SignInData& days, int day) {
    std::vector<int> rewards;
    for (const std::string& entry : days.GetRewardIdArr(day)) {
      // An entry is either a reward id alone or a hero and a reward id: "104^3" splits into 104
      // and 3, while "7" gives only 7.
      const auto parts = TextCodec::ParseList<int>(entry, '^');
      // Only an entry with more than one part names a hero. Without this condition the 7 of a
      // plain entry would be looked for among the heroes.
      if (parts.size() > 1) ExpectRows<ModelData>({parts.front()});
      // The last part is the reward in both forms, so each entry adds exactly one id. "104^3" and
      // "7" give 3 and 7, and the day must then have two counts.
      rewards.push_back(parts.back());
    }
    ExpectRewards(rewards, days.GetRewardCountArr(day));
  });
}

}  // namespace
}  // namespace brakkovar
