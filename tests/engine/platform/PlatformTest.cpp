/*
 * Checks the services that touch the system: files replaced whole, preferences kept in a private
 * JSON file, a data folder held by one process, encryption, the calendar and messages from the
 * host. Several tests put a file or folder into an awkward state first and then call the service,
 * which has to cope or refuse. The calendar and the messages advance with the frames that the test
 * runs.
 */
#include <csignal>
#include <filesystem>
#include <thread>
#include <tuple>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Calendar.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Component.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Files, AFullDiskLeavesTheOldFileAndNoLitter) {
  const std::string file = DataFolder::Path() + "save";
  WriteFileAtomically(file, "old");

  // Writing past the size limit raises this signal, which by default ends the process. Ignored, it
  // lets the write fail with an error that can be thrown.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops to 8 bytes. The hard one stays, so the usual limit can be put back.
  const rlimit tight{8, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
  EXPECT_THAT([&] { WriteFileAtomically(file, "more than eight bytes"); },
              testing::ThrowsMessage<std::system_error>(HasSubstr(file)));
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(ReadWholeFile(file), "old");
  // One entry means that no half-written temporary file was left beside the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder::Path()), {}), 1);
}

TEST(Files, TwoWritersNeverMixTheirContent) {
  const std::string file = DataFolder::Path() + "save";
  // The lengths differ so that a short text written over a long one would leave a tail and match
  // neither.
  const std::string contents[] = {std::string(50'000, 'a'), std::string(20'000, 'b')};
  const auto keepWriting = [&](int which) {
    for (int round = 0; round < 30; ++round) {
      EXPECT_NO_THROW(WriteFileAtomically(file, contents[which]));
      EXPECT_EQ(std::ranges::count(contents, ReadWholeFile(file)), 1);
    }
  };
  // The thread joins when it goes out of scope, before the text and the lambda it refers to are
  // destroyed.
  const std::jthread rival(keepWriting, 0);
  keepWriting(1);
}

TEST(Preferences, AreReadFromAndWrittenToAPrivateFile) {
  const std::string file = DataFolder::Path() + "prefs.json";
  WriteFileAtomically(file, R"({"token": "abc", "score": 7})");
  EXPECT_EQ(Preferences::GetString("token"), "abc");
  // A value of another type counts as missing and gives the default.
  EXPECT_EQ(Preferences::GetInt("token", -1), -1);

  Preferences::SetInt("score", Preferences::GetInt("score") + 5);
  Preferences::Delete("token");
  // The file is read straight after the changes, with no call to save, so SetInt and Delete must
  // write at once.
  EXPECT_EQ(ReadWholeFile(file), "{\n  \"score\": 12\n}\n");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(DataFolder::Path()).permissions(), fs::perms::owner_all);
}

TEST(DataFolder, IsMadePrivateAlsoWhenItWasNot) {
  fs::permissions(DataFolder::Path(), fs::perms::owner_all | fs::perms::group_all | fs::perms::others_exec);
  // Asking for the path is what narrows the permissions again.
  EXPECT_EQ(fs::status(DataFolder::Path()).permissions(), fs::perms::owner_all);
}

TEST(DataFolder, IsKeptByOneCopyOfTheGameAtATimeUntilItEndsHoweverItEnds) {
  // Another copy, started before this one has claimed the folder, and then killed.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // The fork comes before this process claims the folder; otherwise the child would share the
  // claim instead of competing for it.
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    DataFolder::Claim();
    std::ignore = write(ready[1], "!", 1);
    for (;;) pause();
  }
  char byte = 0;
  // Blocks until the child reports that it holds the folder, so the claim below is sure to meet a
  // rival.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_THAT([] { DataFolder::Claim(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game is using")));
  // SIGKILL leaves the child no chance to clean up, so its claim must end with the process itself.
  // Waiting for it makes sure that it is gone before the next claim.
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);

  EXPECT_NO_THROW(DataFolder::Claim());
  // A restart inside the process, and a start forked from it, share what it holds.
  EXPECT_NO_THROW(DataFolder::Claim());
  EXPECT_EXIT((DataFolder::Claim(), std::_Exit(EXIT_SUCCESS)), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(Preferences, ADamagedFileIsStartedAfresh) {
  WriteFileAtomically(DataFolder::Path() + "prefs.json", "[1, 2");
  EXPECT_FALSE(Preferences::Has("token"));
  // This byte is not valid UTF-8, which JSON text requires, and must still come back unchanged.
  Preferences::SetString("token", "\xff");
  EXPECT_EQ(Preferences::GetString("token"), "\xff");
}

TEST(Crypto, MatchesThePublishedVectors) {
  // The CBC example of FIPS 81, followed by a block of padding.
  const std::string key = "\x01\x23\x45\x67\x89\xab\xcd\xef";
  const std::string iv = "\x12\x34\x56\x78\x90\xab\xcd\xef";
  const std::string plain = "Now is the time for all ";
  const std::string cipher = Crypto::EncryptDes(plain, key, iv).value();
  // The text fills three blocks of 8 exactly, so padding adds a whole fourth one: 24 + 8 = 32. In
  // CBC a block depends on those before it, so the third also vouches for the first two.
  EXPECT_EQ(cipher.size(), 32);
  EXPECT_EQ(cipher.substr(16, 8), "\x68\x37\x88\x49\x9a\x7c\x05\xf6");
  EXPECT_EQ(Crypto::DecryptDes(cipher, key, iv), plain);

  // Without the last block the text ends in a space, which is no valid padding. The next case has
  // 31 bytes, not a multiple of 8.
  EXPECT_FALSE(Crypto::DecryptDes(cipher.substr(0, 24), key, iv));
  EXPECT_FALSE(Crypto::DecryptDes(cipher.substr(1), key, iv));
  EXPECT_FALSE(Crypto::DecryptDes("", key, iv));
  EXPECT_FALSE(Crypto::EncryptDes(plain, "short", iv));

  EXPECT_EQ(Crypto::ToBase64("fooba"), "Zm9vYmE=");
  EXPECT_EQ(Crypto::FromBase64("Zm9vYmE=\n"), "fooba");
  // These lack the padding, hold a foreign character, or are too short to make a byte.
  for (const char* text : {"Zm9vYmE", "Zm9v*mE=", "Z"}) EXPECT_FALSE(Crypto::FromBase64(text)) << text;
  EXPECT_THAT(Crypto::Hash("abc"), testing::StartsWith("ba7816bf8f01cfea"));
}

TEST(Calendar, CountsTicksFromTheYearOneAndFollowsTheFrames) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 719'162 * DateTime::kTicksPerDay);
  Calendar::Set(DateTime::Parse("2024-02-28T23:59:59").value());
  // One and a half seconds of frames carry the clock over midnight into a leap day; the half
  // second is not printed.
  RunSeconds(1.5);
  EXPECT_EQ(Calendar::Now().ToString(), "2024-02-29 00:00:00");
  EXPECT_EQ(Calendar::Now().Date().AddDays(1), DateTime::Parse("2024-03-01"));

  for (const char* text :
       {"", "soon", "2023-02-29", "2024-13-01", "2024-01-01 24:00:00", "2024-01-01 x", "-001-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

class Listener : public Component, public HostListener {
 public:
  bool OnHostMessage(std::string_view message, const std::string& text) override {
    // False tells the sender that the message is unknown here; the test expects one log line for
    // it.
    if (message != "Say") return false;
    heard.push_back(text);
    // Sends while messages are being handed out, so the queue has to stand growing at that moment.
    if (passOn) HostMessages::Send(*passOn, "Say", "passed " + text);
    return true;
  }

  std::vector<std::string> heard;
  std::optional<std::string> passOn;
};

TEST(HostMessages, WaitInOrderForTheirNode) {
  const LogCapture log;
  HostMessages::Send("Ear", "Say", "first");
  HostMessages::Send("Ear", "Shout", "unknown");
  HostMessages::Send("Late", "Say", "first");
  RunFrames(3);
  auto& ear = Node::Create("Ear").AddComponent<Listener>();
  // These are sent while the messages are handed out, after the one that waits for its node.
  ear.passOn = "Late";
  HostMessages::Send("Ear", "Say", "second");
  RunFrames(2);
  const auto& late = Node::Create("Late").AddComponent<Listener>();
  RunFrames(1);
  EXPECT_THAT(ear.heard, ElementsAre("first", "second"));
  // The message already waiting for "Late" keeps its place before those passed on later.
  EXPECT_THAT(late.heard, ElementsAre("first", "passed first", "passed second"));
  // Waiting for a node that does not exist yet writes nothing to the log.
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Shout")));
}

}  // namespace
}  // namespace brakkovar
