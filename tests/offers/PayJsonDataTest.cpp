/*
 * Checks how gift settings are read from a stored copy, with the built-in asset filling in
 * whatever is missing or malformed. The fixture replaces the assets of two pay versions, and tests
 * then overwrite the stored copy, change single properties or send an update. A stored copy takes
 * effect when a PayJsonData is constructed or refreshed, so it has to be written before that step.
 * The later tests cover updates that must be refused, switching the version through the host, and
 * damaged copies.
 */
#include "data/codecs/Json.h"
#include "data/edition/PlatformSetting.h"
#include "data/save/FileTool.h"
#include "data/save/PlayerData.h"
#include "engine/scene/Prefab.h"
#include "offers/PayJsonData.h"
#include "support/Damage.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;

class Gifts : public testing::Test {
 protected:
  Gifts() {
    // Both assets are the same except for the title, which is the version's own name, so reading
    // the title tells which version is loaded.
    for (const char* version : {"LiBaoBai", "RovoRi"}) {
      OverrideAsset(fmt::format("Data/PayVersionData/{}.json", version),
                    fmt::format(R"({{"FreeRebornTimes": 2,
          "CoinGift": {{"Title": "{}", "Active": true, "Content": "1*500|2*5", "ParameterA": 5, "Hint1FontSize": 16,
                        "Hint1Color": "255|0|51|255", "LevelToShow": "5*1|12", "NowBuyOnClickArea": "300*120"}}}})",
                                version));
    }
  }

  // Overwrites the copy kept for LiBaoBai. An object that is already loaded does not see it until
  // RefreshJsonData().
  static void Store(std::string_view json) { FileTool::createORwriteFile("LiBaoBai", json); }

  static constexpr PayType kGift = PayType::CoinGift;
};

TEST_F(Gifts, ReadsEachValueForm) {
  PayJsonData gifts;
  // Channels are divided by 255, so 51 becomes 0.2.
  EXPECT_EQ(gifts.GetHintText1Color(kGift), Color(1, 0, 0.2F, 1));
  EXPECT_EQ(gifts.GetNowBuyOnClickArea(kGift), Vec3(300, 120, 1));
  // Content is split at each bar into type and count: "1*500|2*5" gives 500 of type 1, Coin, and 5
  // of type 2, Jewel.
  EXPECT_THAT(gifts.GetGiftItemsTypeArr(kGift), ElementsAre(ItemType::Coin, ItemType::Jewel));
  EXPECT_THAT(gifts.GetGiftItemsCountsArr(kGift), ElementsAre(500, 5));
  // Only the number before a star is returned, and an entry without a star is accepted: "5*1|12"
  // gives 5 and 12.
  EXPECT_THAT(gifts.GetLevelsArrayToShow("CoinGift").value(), ElementsAre(5, 12));

  gifts.SetIsActivedState(kGift, false);
  gifts.SetHintText1Color(kGift, Color(0, 0.2F, 1, 1));
  // An inactive offer has no levels at all, which is different from an empty list.
  EXPECT_EQ(gifts.GetLevelsArrayToShow(kGift), std::nullopt);
  // Setting a colour stores it in the same text form that is read: 0.2 goes back to 51.
  EXPECT_EQ(gifts.GetProperty("CoinGift", "Hint1Color"), JsonValue("0|51|255|255"));
}

TEST_F(Gifts, AMissingKeyIsLoggedOnceAndBuiltIn) {
  Store(R"({"CoinGift": {}})");
  PayJsonData gifts;
  // Capturing starts after construction, so only lines caused by the getters count. The second
  // pass must add none, and the top-level FreeRebornTimes falls back without a line.
  const LogCapture log;
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(gifts.GetGiftTitle(kGift), "LiBaoBai");
    EXPECT_EQ(gifts.GetHintText2(kGift), "");
    EXPECT_EQ(gifts.GetFreeRebornTimes(), 2);
  }
  EXPECT_THAT(log.lines, ElementsAre("===> keyName:CoinGift|secondKeyName:Title",
                                     "===> keyName:CoinGift|secondKeyName:HintText2"));
}

TEST_F(Gifts, AValueOutOfFormIsBuiltIn) {
  // Each value breaks its form in a different way: text for a number, a number for a boolean or
  // for text, an unknown item type, a fraction for a whole size, three colour parts instead of
  // four, and an empty level list.
  Store(R"({"FreeRebornTimes": "9", "CoinGift": {"Active": 1, "Content": "999*1", "Hint1FontSize": 20.5, )"
        R"("Hint1Color": "1|2|3", "LevelToShow": "", "NowBuyOnClickArea": 7}})");
  PayJsonData gifts;
  EXPECT_EQ(gifts.GetFreeRebornTimes(), 2);
  EXPECT_EQ(gifts.GetContent(kGift), "1*500|2*5");
  EXPECT_EQ(gifts.GetHint1FontSize(kGift), 16);
  EXPECT_EQ(gifts.GetHintText1Color(kGift).r, 1);
  // Also shows that Active fell back to true, since an inactive offer would return nullopt.
  EXPECT_THAT(gifts.GetLevelsArrayToShow(kGift).value(), ElementsAre(5, 12));
  EXPECT_EQ(gifts.GetNowBuyOnClickArea(kGift).x, 300);
}

TEST_F(Gifts, TheBuyAreaIsWideAndHighAndOneDeepUnlessItSaysSo) {
  PayJsonData gifts;
  const Vec3 builtIn(300, 120, 1);
  // Two or three numbers are taken and a fourth is ignored. One bad or empty part rejects the
  // whole value: "80*x" does not keep the 80 but gives 300 by 120.
  const std::vector<std::pair<JsonValue, Vec3>> cases = {
      {"80*40", {80, 40, 1}}, {"80*40*5", {80, 40, 5}}, {"80*40*5*9", {80, 40, 5}}, {"80", builtIn},
      {80, builtIn},          {"80*x", builtIn},        {"80*40*", builtIn},        {"", builtIn}};
  for (const auto& [stored, area] : cases) {
    gifts.SetProperty("CoinGift", "NowBuyOnClickArea", stored);
    EXPECT_EQ(gifts.GetNowBuyOnClickArea(kGift), area) << stored.ToText();
  }
}

TEST_F(Gifts, AnUpdateChangesKnownKeysAtTheNextLoad) {
  PayJsonData gifts;
  // Before the first update the stored copy, read this way, does not parse as a JSON object; the
  // copy written by an update is readable as JSON text.
  EXPECT_EQ(Json::DeserializeObject(*FileTool::ReadFile("LiBaoBai", true)), std::nullopt);
  // Keys unknown to the configuration are dropped on both levels, and the text "5" ends up stored
  // as the number 5.
  gifts.UpdateJsonData(R"({"Version": "LiBaoBai", "FreeRebornTimes": 4, "Extra": 1,
                           "CoinGift": {"Title": "New", "ParameterA": "5", "Extra": 1}})");
  // The update changes the stored copy only; values in memory stay until the refresh.
  EXPECT_EQ(gifts.GetGiftTitle(kGift), "LiBaoBai");

  gifts.RefreshJsonData();
  EXPECT_EQ(gifts.GetGiftTitle(kGift), "New");
  EXPECT_EQ(gifts.GetFreeRebornTimes(), 4);
  EXPECT_THAT(
      *FileTool::ReadFile("LiBaoBai", true),
      testing::AllOf(testing::HasSubstr(R"("ParameterA":5)"), testing::Not(testing::HasSubstr("Extra"))));

  // An update for a version that is not loaded goes to that version's own copy, which InitData
  // then reads.
  gifts.UpdateJsonData(R"({"Version": "RovoRi", "FreeRebornTimes": 7})");
  gifts.InitData("RovoRi");
  EXPECT_EQ(gifts.GetFreeRebornTimes(), 7);
}

TEST_F(Gifts, AnInvalidUpdateWritesNothing) {
  PayJsonData gifts;
  // Created beforehand so that the comparison would notice if an update overwrote it.
  FileTool::createORwriteFile("../outside", R"({"FreeRebornTimes": 1})");
  const auto files = [] {
    return std::array{FileTool::ReadFile("LiBaoBai", false), FileTool::ReadFile("PlayerData", false),
                      FileTool::ReadFile("../outside", false)};
  };
  const auto before = files();
  const LogCapture log;
  // The last two updates name an existing file that is not a pay version's copy. The one with a
  // null title shows that a single bad value refuses the whole update.
  for (const char* update :
       {"", "{}", R"({"FreeRebornTimes": 4})", R"({"Version": "LiBaoBai", "CoinGift": {"Title": null}})",
        R"({"Version": "PlayerData", "FreeRebornTimes": 4})",
        R"({"Version": "../outside", "FreeRebornTimes": 4})"}) {
    gifts.UpdateJsonData(update);
    EXPECT_EQ(files(), before) << update;
  }
  EXPECT_THAT(log.lines, testing::IsSupersetOf({"缺少版本字段", "CoinGift:Title格式错误"}));
}

TEST_F(Gifts, TheHostSwitchesThePayVersion) {
  GiftConfiguration::Connect<StoredGiftConfiguration>();
  Instantiate("UIScene/PlatformSetting");
  PlatformSetting::Instance()->SetPayVersionType("2");
  EXPECT_EQ(PayJsonData::Instance().GetGiftTitle(kGift), "RovoRi");
  // A number that matches no pay version falls back to LiBaoBai.
  PlatformSetting::Instance()->SetPayVersionType("99");
  EXPECT_EQ(PayJsonData::Instance().GetGiftTitle(kGift), "LiBaoBai");
}

TEST_F(Gifts, NoDamageToTheStoredCopyStopsTheGame) {
  PayJsonData gifts;
  // Damages both forms of the copy: the one present after loading and the one an update writes.
  std::vector<std::string> lines = Damaged(*FileTool::ReadFile("LiBaoBai", true), 60);
  gifts.UpdateJsonData(R"({"Version": "LiBaoBai"})");
  for (const std::string& line : Damaged(*FileTool::ReadFile("LiBaoBai", true), 240)) lines.push_back(line);
  for (const std::string& line : lines) {
    Store(line);
    gifts.RefreshJsonData();
    EXPECT_FALSE(gifts.GetGiftItemsIconArr(kGift).empty());
    // The results are ignored because damage may leave a different but well-formed value; the
    // calls only have to return.
    gifts.GetLevelsArrayToShow(kGift);
    gifts.GetHintText1Color(kGift);
    gifts.GetNowBuyOnClickArea(kGift);
    gifts.GetFreeRebornTimes();
  }
}

}  // namespace
}  // namespace brakkovar
