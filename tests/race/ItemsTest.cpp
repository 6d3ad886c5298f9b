/*
 * Checks what lies on the road: who collects it, what a box yields, how the streamer places and
 * removes rows, and how item settings turn into text and back. Levels are written as item texts of
 * prefab, offset*height*distance and settings, which the streamer turns into objects around the
 * player. Tests therefore move the player and run a few frames before they read PlacedItems again.
 */
#include <map>

#include "data/save/PlayerData.h"
#include "engine/scene/Prefab.h"
#include "race/RaceFixture.h"
#include "race/items/CreatePropManager.h"
#include "race/items/GuideItem.h"
#include "race/items/ItemOtherInfo.h"
#include "race/items/RandomProp.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;
using Items = RaceTest;

std::vector<float> PlacedDistances() {
  std::vector<float> distances;
  for (const ItemContentStru& row : CreatePropManager::Instance()->PlacedItems())
    distances.push_back(row.pathZ);
  return distances;
}

TEST_F(Items, AnyCarTakesACoinButOnlyThePlayerIsPaid) {
  PlayerData::Instance().SetForeverDoubleCoin(1);
  StartRace({.opponents = "201", .items = "CoinSmall^0*0*60^|CoinSmall^-18*0*60^|CoinBig^0*0*80^"});
  RunSeconds(3);
  // The small coin is worth 1 and the big one 5, doubled by the saved bonus. The coin at -18 is
  // gone as well but adds nothing, since the opponent took it.
  EXPECT_EQ(State().CurCoin(), 2 * (1 + 5));
  EXPECT_THAT(OnRoad("CoinSmall"), testing::IsEmpty());
}

TEST_F(Items, ABoxIsEmptyForThreeSecondsOfRaceTime) {
  StartRace({.opponents = "", .items = "PropBox^0*0*100^^^0&19"});
  // Empties the player's hand and starts 20 units before the box, so the result is what this one
  // pass gave, or 0.
  const auto driveThrough = [] {
    Props(0).curHavePropId = 0;
    Put(0, 80, 0);
    RunSeconds(0.5);
    return Props(0).curHavePropId;
  };
  EXPECT_EQ(driveThrough(), 19);
  GameController::Instance()->PauseGame();
  RunSeconds(5);
  GameController::Instance()->ResumeGame();
  // Five seconds have gone by, but in a pause, so the box is still empty. The 2.2 seconds that
  // follow, with the drives around them, complete its three.
  EXPECT_EQ(driveThrough(), 0);
  RunSeconds(2.2);
  EXPECT_EQ(driveThrough(), 19);
}

TEST_F(Items, TheRollFollowsTheRatesAndLeavesTheRestToTheRobot) {
  std::string table = "Id,PropRate,NPCPropRate\r\n";
  // Two props get a quarter each and the unclaimed half falls to 14: of 4000 rolls about 1000,
  // 1000 and 2000. With the opponents' rates all 0, they roll 14 every time.
  for (int id = 14; id <= 25; ++id) table += fmt::format("{},{},0\r\n", id, id == 15 || id == 25 ? 0.25 : 0);
  OverrideAsset("Data/PropConfigData.csv", table);
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[RollProp(true)];
  EXPECT_EQ(counts.size(), 3U);
  EXPECT_NEAR(counts[14], 2000, 120);
  EXPECT_NEAR(counts[25], 1000, 120);
  EXPECT_EQ(RollProp(false), 14);
}

TEST_F(Items, TheMagnetPullsInAnEggFromTheNextLane) {
  struct EggSeason : RaceActivities {
    bool IsEggExchangeEnabled() override { return true; }
    float ColorEggProbability() override { return 1; }
  };
  RaceActivities::Connect<EggSeason>();
  StartRace({.opponents = "", .items = "ColorEgg^9*0*40^|ColorEgg^9*0*300^"});
  // The magnet lasts three of the eight seconds, so the egg at 300 must be left behind.
  Props(0).StartMagnet(3);
  RunSeconds(8);
  EXPECT_EQ(State().curEggCount, 1);
}

TEST_F(Items, TheStreamerPlacesElevenAPassAndKeepsAWindowAroundThePlayer) {
  std::string items;
  for (int i = 0; i < 13; ++i) items += "CoinSmall^18*0*100^|";
  StartRace({.opponents = "", .items = items + "CoinSmall^18*0*904^|CoinSmall^18*0*904.5^"});
  Park(0, 4, 0);
  // One pass places eleven of the thirteen rows at 100; later passes add the other two and the row
  // at 904, exactly 900 ahead of the player.
  EXPECT_EQ(PlacedDistances().size(), 11U);
  RunFrames(6);
  EXPECT_EQ(PlacedDistances().size(), 14U);
  Park(0, 300, 0);
  RunFrames(6);
  EXPECT_EQ(PlacedDistances().size(), 15U);
  // At 300 the rows at 100 are exactly 200 behind and still kept; half a unit further they are
  // dropped.
  Park(0, 300.5F, 0);
  RunFrames(6);
  EXPECT_THAT(PlacedDistances(), ElementsAre(904, 904.5));
}

TEST_F(Items, TheBonusGroupIsNotLaidTwiceWithinTwoHundredUnits) {
  StartRace({.opponents = ""});
  for (const float moveLen : {50.0F, 200.0F, 250.0F}) {
    Park(0, moveLen, 0);
    CreatePropManager::Instance()->InsertGruop();
    RunFrames(6);
  }
  // The group is laid 110 ahead: at 50 it lands at 160. At 200 only 150 units have passed, so
  // nothing is added; at 250 exactly 200 have, which is enough.
  EXPECT_THAT(PlacedDistances(), ElementsAre(160, 360));
}

TEST_F(Items, SettingTextsReadBackAsTheyAreWritten) {
  const ItemOtherInfo& info = ItemOtherInfo::Instance();
  for (const auto& [prefab, text] :
       {std::pair("Items/PropBox", "3&21"), {"Items/GuideTrigger", "0&4"}, {"Items/CoinBig", ""}}) {
    const Node& item = Instantiate(prefab);
    info.SetOtherInfoOfTrans(item, text);
    EXPECT_EQ(info.CreateOtherInfo(item), text);
  }
  EXPECT_EQ(info.VectorToString({1, 0, 25.5}), "1.0* 0.0* 25.5");
  EXPECT_EQ(info.StringToVector("1.0* 0.0* 25.5"), Vec3(1, 0, 25.5));
}

}  // namespace
}  // namespace brakkovar
