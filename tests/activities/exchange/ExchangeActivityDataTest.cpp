/*
 * Exercises the stored state of the exchange activity: a template fills it, and the result lives
 * as DES-encrypted JSON in one file. StoredState reads that file back independently of the
 * singleton. A test that plants a file of its own does so ahead of its first Instance() call,
 * which has to find it there.
 */
#include "activities/exchange/ExchangeActivityData.h"
#include "data/codecs/Json.h"
#include "data/save/DesCode.h"
#include "data/save/FileTool.h"
#include "data/tables/Reward.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

constexpr const char* kFile = "ExchangeActivityData";

// Both value() calls insist on a result, so a missing or undecryptable file ends the test instead
// of comparing as empty.
JsonValue StoredState() {
  return Json::Deserialize(
      DesCode::DecryptDES(FileTool::ReadFile(kFile, true).value(), DesCode::PassWord()).value());
}

TEST(ExchangeActivityDataTest, StartsFromATemplateOfGameItemsAndStoresOnlyTheClaim) {
  ExchangeActivityData& data = ExchangeActivityData::Instance();
  // Read before any SaveData, so the file must already hold the template once Instance() returns.
  const JsonValue first = StoredState();
  auto rows = data.GetItemList();
  for (int i = 0; i < ExchangeActivityData::kRowCount; ++i) {
    EXPECT_EQ(rows.at(i).awardId, i + 1);
    EXPECT_TRUE(Reward::Parse(rows[i].award).IsKnown() && !rows[i].isTrueGift);
  }

  // Index 2 is Item3. Its rest changes as well, but the expected file differs in IsGet alone, so a
  // stored rest would break the comparison.
  rows[2].isGet = true;
  rows[2].rest = 0;
  data.SetItemData(rows[2]);
  data.SaveData();
  JsonValue expected = first;
  *expected.Find("Item3")->Find("IsGet") = true;
  EXPECT_EQ(StoredState(), expected);
}

TEST(ExchangeActivityDataTest, MissingKeysAndRowsComeFromTheTemplate) {
  // Item1 lacks a Name, Item2 is no object, and Item3 and Item4 are absent. The quoted 77 and True
  // must still convert.
  const char* state = R"({"Item1": {"Price": "77", "IsGet": "True"}, "Item2": 5})";
  FileTool::createORwriteFile(kFile, DesCode::EncryptDES(state, DesCode::PassWord()).value());

  ExchangeActivityData& data = ExchangeActivityData::Instance();
  const auto rows = data.GetItemList();
  EXPECT_EQ(rows[0].price, 77);
  EXPECT_TRUE(rows[0].isGet);
  EXPECT_EQ(rows[1].awardId, 2);
  data.SaveData();
  EXPECT_EQ(*StoredState().Find("Item1")->Find("Name"), rows[0].name);
  EXPECT_EQ(*StoredState().Find("Item4")->Find("IsGet"), false);
}

TEST(ExchangeActivityDataTest, AnUnreadableStateIsSetAside) {
  FileTool::createORwriteFile(kFile, "not a state");
  EXPECT_EQ(ExchangeActivityData::Instance().GetItemList().size(), 4);
  EXPECT_EQ(FileTool::ReadFile("ExchangeActivityData.unreadable", true), "not a state");
  EXPECT_NE(StoredState().Find("Item1"), nullptr);
}

TEST(ExchangeActivityDataTest, EggsLieOnTheRoadOnlyByTheServersWord) {
  ExchangeActivityData& data = ExchangeActivityData::Instance();
  const auto receive = [&](const char* reply) {
    data.Client().AnalyzeJsonData(reply, PrizeClient::UrlType::GetUserStateUrl);
  };
  receive(R"({"UserEnabled": -1, "Probability": [5, 6, 7]})");
  EXPECT_FALSE(data.GetActivityEnable());
  EXPECT_EQ(data.GetProbability(), 0);

  data.Client().bActivityEnabled = true;
  // The fourth weight is read as a percentage: 25 becomes 0.25.
  receive(R"({"UserEnabled": -1, "Probability": [5, 6, 7, 25]})");
  EXPECT_TRUE(data.GetActivityEnable());
  EXPECT_EQ(data.GetProbability(), 0.25F);
}

}  // namespace
}  // namespace brakkovar
