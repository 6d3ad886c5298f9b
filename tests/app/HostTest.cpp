/*
 * Runs the desktop edition's settings alone and feeds them what a host would, through a file, as
 * direct messages and as driver commands. Nothing exists until Start spawns PlatformSetting, so a
 * test can put host.json in place first. The tests then read the effects back from that instance,
 * the gift configuration, the save and the driver's output.
 */
#include "data/edition/PlatformSetting.h"
#include "data/save/FileTool.h"
#include "data/save/PlayerData.h"
#include "driver/Command.h"
#include "driver/Driver.h"
#include "engine/Engine.h"
#include "offers/PayJsonData.h"
#include "support/Damage.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

class DesktopEdition : public testing::Test {
 protected:
  PlatformSetting& Start() {
    game.Run("spawn UIScene/PlatformSetting");
    return *PlatformSetting::Instance();
  }

  Driver game{{.scene = ""}};
};

TEST_F(DesktopEdition, HasItsActivitiesOnBeforeTheFirstFrame) {
  const PlatformSetting& edition = Start();
  EXPECT_TRUE(edition.isOpenActivity && edition.isOpenExchangeActivity && edition.isOpenSmashEgg &&
              edition.isOpenLuckyNumbersActivity && edition.isOpenClearanceRedPaper &&
              edition.isOpenGamePlayingActivity);
  EXPECT_FALSE(edition.IsATypeBag() || edition.IsBTypeBag() || edition.IsCTypeBag() ||
               edition.IsOpenCommonGiftType());

  EXPECT_FALSE(Engine::IsQuitRequested());
  PlatformSetting::ExitGame();
  EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(DesktopEdition, ThePlayersOwnListReplacesTheShippedOne) {
  // Written before Start, because the values are checked right after it with no message sent in
  // between.
  FileTool::createORwriteFile("host.json",
                              R"({"UpdatePayVersionData": {"Version": "RovoRi", "FreeRebornTimes": 42},
                                               "SetPayVersionType": 2})");
  EXPECT_FALSE(Start().isOpenActivity);
  EXPECT_EQ(PayJsonData::Instance().GetFreeRebornTimes(), 42);
}

TEST_F(DesktopEdition, NoTextInAnyMessageStopsTheGame) {
  PlatformSetting& edition = Start();
  std::vector<std::string> texts{"", "-1", "2147483647", "99999999999"};
  for (const char* sound :
       {"true", "11", R"({"Version":"LiBaoBai","Reborn":{"Active":false,"PropsCost":"1*5"}})"}) {
    for (const std::string& text : Damaged(sound, 30)) texts.push_back(text);
  }
  for (const std::string& text : texts) {
    // Each text goes to each message, whatever kind it expects, so JSON also reaches those that
    // take a number.
    for (const std::string_view message : PlatformSetting::MessageNames()) {
      edition.OnHostMessage(message, text);
    }
    EXPECT_NO_THROW(PayJsonData::Instance().GetPropsCostIcon(PayType::Reborn));
  }
  PlayerData::Instance().SaveData();
  // A second PlayerData, not the shared instance, so the comparison is with what SaveData wrote.
  EXPECT_EQ(PlayerData().GetPayVersion(), edition.payVersionType);
}

TEST_F(DesktopEdition, TheDriverReachesTheSaveAndTheHost) {
  EXPECT_EQ(game.Run(R"(set Item.Coin 7; set LevelStarState "3|2"; get Item.Coin; get LevelStarState)"),
            "7\n\"3|2\"\n");
  Start();
  EXPECT_EQ(game.Run("host SetPlatformType 2; get PlatformType"), "\"Sarkin\"\n");
  // The third is the quoted "3|2" from above without its quotes, which must be refused.
  for (const char* mistake :
       {"set Item.Gold 1", "set LevelStarState 3|2", "set GameMode Level", "host SetNothing 1"}) {
    EXPECT_THROW(game.Run(mistake), CommandError) << mistake;
  }
}

}  // namespace
}  // namespace brakkovar
