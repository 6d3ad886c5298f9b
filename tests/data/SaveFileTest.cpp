/*
 * Checks the save on disk: JSON text, encrypted with DES and kept as Base64 in the data folder.
 * Constructing a PlayerData reads that file or, if none is usable, starts from the built-in
 * template; setters change memory, and SaveData writes it out. A second PlayerData therefore plays
 * the part of a restarted game. Other tests put a prepared file in place before constructing the
 * player, or interrupt the writing.
 */
#include <csignal>
#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/codecs/Json.h"
#include "data/save/DesCode.h"
#include "data/save/FileTool.h"
#include "data/save/PlayerData.h"
#include "engine/core/Assets.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "support/Damage.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const std::string kSave = "PlayerData";

std::string Encrypted(std::string_view json) {
  return DesCode::EncryptDES(json, DesCode::PassWord()).value();
}

std::string DecryptedSave() {
  return DesCode::DecryptDES(FileTool::ReadFile(kSave, true).value(), DesCode::PassWord()).value();
}

int CoinsAfterRestart() {
  return PlayerData().GetItemNum(ItemType::Coin);
}

// Runs openssl from one file of the data folder to another.
bool OpenSsl(std::string_view direction, std::string_view from, std::string_view to) {
  const std::string key = Preferences::GetString("KeyString");
  // openssl wants the key and the start vector as hex, two digits a byte, so B becomes 42. Single
  // DES sits in the legacy provider, and naming one provider stops the default from loading by
  // itself, so both are named. -a -A stands for Base64 on one line.
  const std::string command = fmt::format(
      "cd '{}' && openssl enc {} -des-cbc -provider legacy -provider default -a -A -K {:02x} -iv {:02x} -in "
      "{} -out {}",
      FileTool::RootPath(), direction, fmt::join(key, ""), fmt::join(std::string("Brakkovr"), ""), from, to);
  return std::system(command.c_str()) == 0;
}

TEST(SaveFile, StartsAsTheTemplateAndChangesOnlyWhenSaved) {
  PlayerData player;
  EXPECT_EQ(DecryptedSave(), Assets::Read("Data/PlayerData.json"));

  player.SetItemNum(ItemType::Coin, 12345);
  // Far above 2^53, so the final 1 would be lost if the number passed through a double on its way.
  player.SetStrengthRecoverLT(638'000'000'000'000'001);
  player.SetHuaFeiAmount(3);
  player.SetFirstOneStar(true);
  player.SetCommonGiftType(PayType::CoinGift);
  player.SetLastSignInDate(std::nullopt);
  EXPECT_NE(CoinsAfterRestart(), 12345);

  ASSERT_TRUE(player.SaveData());
  EXPECT_THAT(DecryptedSave(),
              AllOf(HasSubstr(R"("FirstOneStar":"True")"), HasSubstr(R"("GiftType":"CoinGift")")));
  PlayerData restarted;
  EXPECT_EQ(restarted.GetItemNum(ItemType::Coin), 12345);
  EXPECT_EQ(restarted.GetStrengthRecoverLT(), 638'000'000'000'000'001);
  EXPECT_EQ(restarted.GetHuaFeiAmount(), 3);
  EXPECT_TRUE(restarted.GetFirstOneStar());
  EXPECT_EQ(restarted.GetLastSignInDate(), std::nullopt);
}

TEST(SaveFile, IsExchangedWithOpenSsl) {
  PlayerData player;
  player.SetItemNum(ItemType::Coin, 4321);
  player.SaveData();
  // A second implementation finds mistakes that encryption and decryption here would share and so
  // hide from a round trip.
  ASSERT_TRUE(OpenSsl("-d", kSave, "plain"));
  EXPECT_THAT(FileTool::ReadFile("plain", false).value(), HasSubstr(R"("Coin":4321)"));

  FileTool::createORwriteFile("plain", R"({"Item":{"Coin":77}})");
  ASSERT_TRUE(OpenSsl("-e", "plain", kSave));
  EXPECT_EQ(CoinsAfterRestart(), 77);
}

TEST(SaveFile, TheKeyIsTheFirstEightCharacters) {
  EXPECT_EQ(DesCode::EncryptDES("text", "12345678a").value(), DesCode::EncryptDES("text", "12345678b"));
  EXPECT_EQ(DesCode::EncryptDES("text", "1234567"), std::nullopt);
  EXPECT_EQ(DesCode::DecryptDES("no Base64!", "12345678"), std::nullopt);
}

TEST(SaveFile, AnUnreadableOneIsSetAside) {
  const std::string fromAnotherDevice = *DesCode::EncryptDES(R"({"Item":{"Coin":1}})", "stranger");
  // Four ways to be unreadable: empty, not encrypted, a list where an object is expected, and
  // encrypted with another key.
  for (const std::string& line : {std::string(), std::string("NULL"), Encrypted("[1]"), fromAnotherDevice}) {
    FileTool::createORwriteFile(kSave, line);
    const PlayerData player;
    EXPECT_EQ(FileTool::ReadFile("PlayerData.unreadable", true), line);
    EXPECT_EQ(DecryptedSave(), Assets::Read("Data/PlayerData.json"));
  }
}

TEST(SaveFile, TheTemplateFillsInMissingAndUnreadableValues) {
  // Must be constructed before the prepared save is written, so that it holds the built-in values
  // to compare with.
  PlayerData fresh;
  // Coin as the text "9" is refused, not converted, whereas " FALSE " is read despite its spaces
  // and capitals. Strength is absent, which also falls back to the template but without a log
  // line.
  FileTool::createORwriteFile(kSave,
                              Encrypted(R"({"Item":{"Coin":"9","Jewel":77},"UIGuide":5,"SelectedLevel":2.5,
      "LevelStarState":"3|x","StrengthRecoverLT":[],"PayVersionType":"Nonesuch","SoundState":" FALSE "})"));
  const LogCapture log;
  PlayerData player;
  EXPECT_EQ(player.GetItemNum(ItemType::Jewel), 77);
  EXPECT_FALSE(player.GetSoundState());
  EXPECT_EQ(player.GetItemNum(ItemType::Strength), fresh.GetItemNum(ItemType::Strength));
  EXPECT_TRUE(player.GetUIGuideState(UIGuideType::LeftRoleGuide));
  EXPECT_TRUE(player.GetUIGuideState(UIGuideType::LevelInfoGuide));
  EXPECT_THAT(log.lines,
              ElementsAre("PlayerData: the stored UIGuide cannot be read; the built-in value is used"));

  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(player.GetItemNum(ItemType::Coin), fresh.GetItemNum(ItemType::Coin));
    EXPECT_EQ(player.GetSelectedLevel(), 1);
    EXPECT_THAT(player.GetLevelStarState(), testing::IsEmpty());
    EXPECT_EQ(player.GetStrengthRecoverLT(), 0);
    EXPECT_EQ(player.GetPayVersion(), PayVersionItemType::LiBaoBai);
  }
  // One line for UIGuide and five from the first pass; the second pass adds none, so each bad
  // value is reported once.
  EXPECT_EQ(log.lines.size(), 6);
  EXPECT_THAT(log.errors, testing::IsEmpty());

  player.SaveData();
  // Values filled in while reading go into the save; MusicState, which nothing here reads, does
  // not.
  EXPECT_THAT(DecryptedSave(),
              AllOf(HasSubstr("Strength\":"), HasSubstr("LevelInfoGuide"), Not(HasSubstr("MusicState"))));
}

TEST(SaveFile, AFailedWriteIsReportedAndLeavesTheOldSave) {
  PlayerData player;
  player.SetItemNum(ItemType::Coin, 1);
  player.SaveData();
  player.SetItemNum(ItemType::Coin, 2);

  const LogCapture log;
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit fullDisk{100, usual.rlim_max};
  // Writing past the 100-byte limit raises SIGXFSZ, which by default ends the process; once
  // ignored, it lets the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const bool saved = player.SaveData();
  // The limit covers the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(saved);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Could not save")));
  EXPECT_EQ(CoinsAfterRestart(), 1);
}

TEST(SaveFile, AFolderThatCannotBeMadeIsToldOnceWithTheReason) {
  // Nothing may be made there, whoever asks. That its files are then missing is not the reason to give.
  DataFolder::MoveTo("/sys/brakkovar");

  const LogCapture log;
  PlayerData player;
  player.SetItemNum(ItemType::Coin, 5);
  EXPECT_FALSE(player.SaveData());
  EXPECT_FALSE(player.SaveData());
  // Two failed saves give one line. The wording of the reason can depend on the rights of the user
  // running the test.
  EXPECT_THAT(log.errors,
              ElementsAre(AllOf(StartsWith("cannot write to /sys/brakkovar: "),
                                AnyOf(HasSubstr("Operation not permitted"), HasSubstr("Permission denied")),
                                EndsWith("; progress will not be saved"))));
  EXPECT_EQ(player.GetItemNum(ItemType::Coin), 5);
}

TEST(SaveFile, AKilledProcessLeavesTheOldSaveOrTheNew) {
  PlayerData player;
  // Both fruits get the same number, so a save mixed from two rounds shows as a difference.
  const auto saveRound = [&](int number) {
    player.SetItemNum(ItemType::Apple, number);
    player.SetItemNum(ItemType::Pear, number);
    player.SaveData();
  };
  saveRound(1);
  for (int trial = 0; trial < 40; ++trial) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Only the child enters this loop and it never leaves it, so it cannot run on into the rest of
    // the test.
    for (int number = 2; child == 0; ++number) saveRound(number);
    std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(200, 20'000)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    PlayerData restarted;
    // Equality alone would also accept a lost save with both counts at zero.
    ASSERT_GE(restarted.GetItemNum(ItemType::Apple), 1);
    ASSERT_EQ(restarted.GetItemNum(ItemType::Apple), restarted.GetItemNum(ItemType::Pear));
  }

  saveRound(1);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(FileTool::RootPath())) {
    files.push_back(entry.path().filename());
  }
  // After a complete save, nothing left behind by a killed child may remain.
  EXPECT_THAT(files, testing::UnorderedElementsAre(kSave, "prefs.json"));
}

TEST(SaveFile, NoDamageStopsTheGame) {
  const std::string json = R"({"Item":{"Coin":2147483000},"SelectedLevel":2000000000,"ModelState":"101|203",
      "LevelMissionState":"1*2||3","LevelCount":"4|5","CommonGift":{"GiftType":"CoinGift"},"MusicVolume":0.5})";
  std::vector<std::string> lines = Damaged(Encrypted(json), 60);
  // Damage after encryption tends to stop at decryption; damage before it gets through to the JSON
  // reader and the getters.
  for (const std::string& text : Damaged(json, 180)) lines.push_back(Encrypted(text));
  for (const std::string& line : lines) {
    FileTool::createORwriteFile(kSave, line);
    PlayerData player;
    // 2147483000 plus 5000 is more than an int holds, so the undamaged count already tests the
    // upper limit.
    player.AddItemNum(ItemType::Coin, 5000);
    player.SetLevelPlayCount();
    player.SetLevelMissionState(2, {7});
    player.UpdateModelState(204);
    player.GetCommonGiftType();
    player.GetMusicVolume();
    EXPECT_TRUE(player.GetLevelMissionState(2, 7));
  }
}

}  // namespace
}  // namespace brakkovar
