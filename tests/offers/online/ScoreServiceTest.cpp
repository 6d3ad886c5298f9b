/*
 * Tests the online score service against a local server that gives prepared replies and records
 * the requests. Most tests set a reply, call the service, let Finish() run the calls to their end,
 * and then compare the outcomes, the query strings and the stored preferences. Replies are
 * prepared before the call, and a changed address has to be set before the service is first
 * created. The tests share two stored values: the login token, and the score that has not reached
 * the server yet. Some run real races or menus to check that the game itself makes the calls.
 */
#include <filesystem>

#include "data/codecs/Json.h"
#include "data/save/PlayerData.h"
#include "driver/Driver.h"
#include "engine/net/Http.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Prefab.h"
#include "offers/online/AndroidPackage.h"
#include "offers/online/ServiceSettings.h"
#include "support/LoopbackServer.h"
#include "ui/flow/LoadingPage.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kTokenKey = "___lastLoginToken_";
constexpr const char* kPendingKey = "___nextSumitScore_";
// Success is the text "true", not a boolean, and the token is data.t.
constexpr const char* kAccepted = R"({"rr": "true", "data": {"t": "tok"}})";

class Scores : public testing::Test {
 protected:
  Scores() {
    server.AnswerWith(kAccepted);
    UseAddress(server.Address());
  }

  // `more` is pasted after the last member, so it must begin with a comma unless it is empty.
  static void UseAddress(const std::string& address, std::string_view more = "") {
    SetServiceSettings(
        fmt::format(R"("serverAddress": "{}", "isDebug": true, "isUseAnalytic": true{})", address, more));
  }

  static AndroidPackage& Service() {
    // Created on first use, so that a test can still change the settings beforehand.
    if (!AndroidPackage::Instance()) Instantiate("Services");
    return *AndroidPackage::Instance();
  }

  auto Succeeded() {
    // Takes any arguments, so it fits success callbacks of different signatures.
    return [this](const auto&...) { outcomes.emplace_back("success"); };
  }
  AndroidPackage::OnFailed Failed() {
    return [this](const auto& code, const auto& message) {
      // An absent value is written as "none" and an empty one as nothing, so "none/none" and
      // "/Malformed reply" can be told apart.
      outcomes.push_back(code.value_or("none") + "/" + message.value_or("none"));
    };
  }
  // Lets every call end, and returns how they did.
  std::vector<std::string> Finish() {
    // The frame comes first so that calls waiting for one can start. The outcomes are handed over
    // and cleared, so each Finish() reports only what came since the last.
    RunFrames(1);
    LoopbackServer::FinishRequests();
    return std::exchange(outcomes, {});
  }

  // What followed the game's id in each request.
  std::vector<std::string> Queries() const {
    constexpr std::string_view kStart = "/Services/Plendor.aspx?gid=10000&";
    std::vector<std::string> queries;
    for (const auto& request : server.Requests()) {
      // Checks the common start here, so the tests compare only what differs.
      EXPECT_TRUE(request.target.starts_with(kStart)) << request.target;
      queries.push_back(request.target.substr(kStart.size()));
    }
    return queries;
  }

  LoopbackServer server;
  std::vector<std::string> outcomes;
};

TEST_F(Scores, RegistersOnceAndAgainOnlyAfterAnInvalidToken) {
  for (const char* reply :
       {kAccepted, R"({"rr": "false", "rc": "busy"})", R"({"rr": "false", "rc": "iv"})", kAccepted}) {
    server.AnswerWith(reply);
    Service().ProcessFirstTimeEnterGame();
    Finish();
  }
  EXPECT_THAT(Queries(), ElementsAre("f=r&cpid=x&t=&os=unknown", "f=spg&cpid=x&t=tok&os=unknown",
                                     "f=spg&cpid=x&t=tok&os=unknown", "f=r&cpid=x&t=&os=unknown"));
}

TEST_F(Scores, TheGameRegistersAtItsStartUnderItsStoresName) {
  // The slash at the end of the address must not be doubled in the request, and the store's name
  // is sent in lower case.
  UseAddress(server.Address() + "/", R"(, "releaseCIPI": "Brindle")");
  Driver game;
  game.Run("set IsNewPlayer false; until MainInterface; scene UIScene; wait 1");
  Finish();
  // A single request, although the menu scene was loaded twice.
  EXPECT_THAT(Queries(), ElementsAre("f=r&cpid=brindle&t=&os=unknown"));
}

TEST_F(Scores, ARealRaceReportsItsStartAndItsWin) {
  Driver game({.scene = "GameScene"});
  game.Run("set IsNewPlayer false; set CurrentChallengeLevel 9; set SelectedLevel 2");
  game.Run("go; place 5800 0; until GameRank");
  Finish();
  EXPECT_THAT(Queries(),
              ElementsAre(HasSubstr("f=fll&cpid=x&lt=1&ll=2&"), HasSubstr("f=fll&cpid=x&lt=2&ll=2&")));
}

TEST_F(Scores, ALostRaceIsReportedAndAnEndlessRunIsLevelZero) {
  Driver game({.scene = "GameScene"});
  game.Run("set IsNewPlayer false; set CurrentChallengeLevel 9; set SelectedLevel 2; go");
  // Four rivals are put past the player's later position, one second apart, so the player finishes
  // behind them and lt=3 is reported.
  for (int rival = 1; rival <= 4; ++rival) game.Run(fmt::format("place 5840 0 {}; wait 1", rival));
  game.Run("place 5800 0; until GameRank");
  // The endless mode has no level number, so its start is sent with ll=0.
  PlayerData::Instance().SetGameMode("WuJin");
  LoadingPage::Instance()->LoadScene();
  game.Run("until GameSkill");
  Finish();
  EXPECT_THAT(Queries(),
              ElementsAre(HasSubstr("&lt=1&ll=2&"), HasSubstr("&lt=3&ll=2&"), HasSubstr("&lt=1&ll=0&")));
}

TEST_F(Scores, AnAddressWithoutAPortGetsTheDefaultOne) {
  UseAddress("https://127.0.0.1");
  const LogCapture log;
  Service().StartPlayGame();
  // Read from the log, since the request goes to the default port and not to the test server.
  EXPECT_THAT(log.lines, Contains(HasSubstr("url:https://127.0.0.1:9200/Services/")));
}

TEST_F(Scores, WithoutAnAddressNothingIsSentAndScoresAreKept) {
  UseAddress("");
  Service().LBAddScore(7, "", Succeeded(), Failed());
  // The call still ends in the failure callback, with an empty message, so a caller is not left
  // waiting.
  EXPECT_THAT(Finish(), ElementsAre("No address/"));
  EXPECT_EQ(Preferences::GetInt(kPendingKey), 7);
}

TEST_F(Scores, AScoreThatDidNotGetThroughGoesAlongWithTheNext) {
  // The failed 7 is kept. The next call adds its own 5 and sends s=12, and success brings the kept
  // score back to 0.
  server.AnswerWith("", 503);
  Service().LBAddScore(7, "", Succeeded(), Failed());
  EXPECT_THAT(Finish(), ElementsAre("HTTP status 503/"));

  server.AnswerWith(kAccepted);
  Service().LBAddScore(5, "a&b", Succeeded(), Failed());
  EXPECT_THAT(Finish(), ElementsAre("success"));
  EXPECT_EQ(Queries().back(), "f=as&cpid=x&s=12&dt=a%26b&t=tok&os=unknown");
  EXPECT_EQ(Preferences::GetInt(kPendingKey), 0);

  server.Stop();
  Service().LBAddScore(3, "", Succeeded(), Failed());
  // The code for a lost connection is not fixed, so only the empty message after the slash is
  // checked.
  EXPECT_THAT(Finish(), ElementsAre(EndsWith("/")));
  EXPECT_EQ(Preferences::GetInt(kPendingKey), 3);
}

TEST_F(Scores, ASlowReplyHoldsUpNoFrameAndSettlesOnlyWhatWasSent) {
  // With a token in place the score is sent at once, with no registration before it.
  Preferences::SetString(kTokenKey, "tok");
  // Only the 7 that was sent is taken off on success: a pending score of 12 leaves 5, while 2
  // would go negative and is held at 0.
  for (const auto& [meanwhile, left] : {std::pair(12, 5), std::pair(2, 0)}) {
    server.Hold();
    Service().LBAddScore(7, "", Succeeded(), Failed());
    RunSeconds(1);
    // A second of frames passes while the server holds its reply, and neither callback has run.
    EXPECT_THAT(outcomes, ElementsAre());

    Preferences::SetInt(kPendingKey, meanwhile);
    server.Release();
    EXPECT_THAT(Finish(), ElementsAre("success"));
    EXPECT_EQ(Preferences::GetInt(kPendingKey), left);
  }
}

TEST_F(Scores, ARegistrationFailsOnAnythingButSuccessWithAToken) {
  // A reply that is no object, or whose rr is not text, gives neither code nor message. A refusal
  // passes on rc and data, and a success without a text token counts as malformed.
  const std::pair<const char*, const char*> cases[] = {
      {"<html>", "none/none"},
      {"", "none/none"},
      {"[1]", "none/none"},
      {R"({"rr": true, "data": {"t": "tok"}})", "none/none"},
      {R"({"rr": "false", "rc": "full", "data": "Try later"})", "full/Try later"},
      {R"({"rr": "true"})", "/Malformed reply"},
      {R"({"rr": "true", "data": {"t": 5}})", "/Malformed reply"}};
  for (const auto& [reply, outcome] : cases) {
    server.AnswerWith(reply);
    Service().LBRegister(Succeeded(), Failed());
    EXPECT_THAT(Finish(), ElementsAre(outcome)) << reply;
    // No failure may leave a token behind, or later calls would skip registering.
    EXPECT_EQ(Preferences::GetString(kTokenKey), "") << reply;
  }
}

TEST_F(Scores, RankingsAreReadWholeOrNotAtAll) {
  // A missing name is read as empty, and the text in node becomes a number.
  const std::vector<TopUserInMap> users{{"Ann", 4}, {"", 17}};
  server.AnswerWith(R"({"rr": "true", "data": {"top": [{"n": "Ann", "node": "4"}, {"node": "17"}]}})");
  Service().LBGetRandomUserInGame(Succeeded(), Failed(), 2);
  EXPECT_THAT(Finish(), ElementsAre("success"));
  Service().LBGetTop([&](const JsonList* top) { outcomes.push_back(std::to_string(top->size())); }, Failed(),
                     9);
  EXPECT_THAT(Finish(), ElementsAre("2"));
  EXPECT_THAT(Queries(), ElementsAre(HasSubstr("f=ruig&cpid=x&rtd=2&"), HasSubstr("f=twz&cpid=x&rtd=9&")));

  // Each bad entry follows a good one, so a reader that stored entries as it went would be caught
  // by the last check: the earlier list must remain whole.
  for (const std::string entry : {"3", R"({"n": "Bob", "node": 3})", R"({"n": "Bob", "node": "far"})"}) {
    server.AnswerWith(R"({"rr": "true", "data": {"top": [{"node": "1"}, )" + entry + "]}}");
    Service().LBGetRandomUserInGame(Succeeded(), Failed(), 2);
    EXPECT_THAT(Finish(), ElementsAre("/Malformed reply")) << entry;
  }
  EXPECT_EQ(Service().lstTopUserInMap, users);
}

TEST_F(Scores, AProfileIsSentEscapedAfterRegistering) {
  // The text contains "&f=r", which would add a parameter if it were sent unescaped; & becomes
  // %26, = becomes %3D and @ becomes %40. The callback gets the name as it was entered.
  Service().LBUpdateInfo("A&f=r", "a@b", [&](const std::string& nick) { outcomes.push_back(nick); });
  EXPECT_THAT(Finish(), ElementsAre("A&f=r"));
  EXPECT_THAT(Queries(),
              ElementsAre(HasSubstr("f=r&"), "f=ud&cpid=x&n=A%26f%3Dr&ema=a%40b&t=tok&os=unknown"));
}

TEST_F(Scores, ADownloadCarriesNoTokenAndAlwaysEndsInACallback) {
  Preferences::SetString(kTokenKey, "tok");
  // Text that is not JSON arrives as null in the success callback, whereas valid JSON that is no
  // object goes to the failure callback.
  const auto keep = [&](const JsonObject* file) {
    outcomes.push_back(file ? Json::Serialize(*file) : "nothing");
  };
  for (const auto& [text, outcome] :
       {std::pair(R"({"a":1})", R"({"a":1})"), {"<html>", "nothing"}, {"[]", "/Malformed reply"}}) {
    server.AnswerWith(text);
    Service().DownloadFile(server.Address() + "/file", keep, Failed());
    EXPECT_THAT(Finish(), ElementsAre(outcome));
    // The target is the bare path: neither the token nor the game's id is added to the address.
    EXPECT_EQ(server.Requests().back().target, "/file");
  }
}

TEST_F(Scores, TheTokenIsEscapedAndKeptSecretEvenWhenTheServerQuotesIt) {
  const LogCapture log;
  // The token contains a quote, & and =, so it looks different in JSON, in plain text and in a
  // URL.
  server.AnswerWith(R"({"rr": "true", "data": {"t": "secret\"&f=as"}})");
  Service().LBRegister();
  Finish();
  // The server repeats the token both plain and escaped; each form must be replaced by three
  // stars.
  server.AnswerWith(R"({"rr": "false", "rc": "no", "data": "secret\"&f=as in t=secret%22%26f%3Das"})");
  Service().LBGetTop(Succeeded(), Failed(), 1);

  EXPECT_THAT(Finish(), ElementsAre("no/*** in t=***"));
  EXPECT_THAT(Queries().back(), EndsWith("&t=secret%22%26f%3Das&os=unknown"));
  // Makes sure that calls were logged at all; without it the next check would pass on an empty
  // log.
  EXPECT_THAT(log.lines, Contains(HasSubstr("===> call url:")));
  EXPECT_THAT(log.lines, Each(Not(HasSubstr("secret"))));
  EXPECT_THAT(Service().errorString, AllOf(HasSubstr("\"rc\""), Not(HasSubstr("secret"))));

  using std::filesystem::perms;
  // The preferences hold the token, so only the file's owner may read or write them.
  EXPECT_EQ(std::filesystem::status(DataFolder::Path() + "prefs.json").permissions(),
            perms::owner_read | perms::owner_write);
}

TEST_F(Scores, TheTestScreensReachTheServiceAndShowItsDebugText) {
  Driver game;
  const LogCapture log;
  game.Run("set IsNewPlayer false; until MainInterface");
  // From here on requests fail, so both scores stay pending and add up to 14.
  server.Stop();
  for (const std::string button : {"LeaderboardTest/AddScore", "LeaderboardTest/AddScore",
                                   "FacebookTest/Submit", "AndroidPackageTest/LogEvent"}) {
    Node& screen = Instantiate("Debug/" + button.substr(0, button.find('/')));
    game.Run("wait 0.1; tap " + button);
    Finish();
    EXPECT_EQ(screen.Find("Log/Text")->GetComponent<GlyphonTextMesh>()->Text(), Service().errorString);
    // Removed at once, so the next round's tap cannot reach a button of the old screen.
    screen.DestroyNow();
  }
  EXPECT_EQ(Preferences::GetInt(kPendingKey), 14);
  EXPECT_THAT(log.errors, ElementsAre("add score failed", "message:", "add score failed",
                                      "message:", "Not implement yet"));
  EXPECT_THAT(Service().errorString, EndsWith("\nOnAddScore\nLogEvent: Test - OnGATestClick"));
}

}  // namespace
}  // namespace brakkovar
