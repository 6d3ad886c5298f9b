/*
 * Tests the client that asks a prize server for a player's state and posts awards and contact
 * details. Serve must write the loopback addresses into a settings store before a client using
 * that store can send. Requests run in the background; FinishRequests waits them out, after which
 * AnalyzeJsonData has put the reply into the client's public fields or the save and the callback
 * has run, on failure too. The wheel has to be enabled by a reply before it asks for a state,
 * while the exchange asks without that.
 */
#include "activities/draws/SmashEggData.h"
#include "activities/exchange/ExchangeActivityData.h"
#include "activities/prizes/PrizeClient.h"
#include "activities/prizes/PrizeServer.h"
#include "data/codecs/Json.h"
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using UrlType = PrizeClient::UrlType;

constexpr const char* kPhoneNumber = "13800138000";

class PrizeClientTest : public testing::Test {
 protected:
  PrizeClientTest() {
    server.Serve(OnlineActivityData::Instance());
    PlayerData::Instance().SetPhoneNumber(kPhoneNumber);
  }

  void AskUserState(PrizeClient& client) {
    client.RequestUserState([this] { ++callbacks; });
  }

  // Declared ahead of the clients, so it is destroyed after them.
  PrizeServer server;
  PrizeClient wheel{PrizeClient::Activity::Turnplate, OnlineActivityData::Instance()};
  PrizeClient exchange{PrizeClient::Activity::Exchange, OnlineActivityData::Instance()};
  int callbacks = 0;
};

TEST_F(PrizeClientTest, BodiesHoldTheDeviceAndThenTheActivity) {
  // One reply serves all four posts. It mixes quoted and plain booleans in different case, and
  // each must read as true.
  server.AnswerWith(R"({"ActivityEnabled": "TRUE", "SaveSuccessful": true, "Successful": "true"})");
  // This post enables the wheel; without it the three requests that follow would be skipped.
  // Finishing each one before the next fixes the order in which the server lists them.
  wheel.PostData(UrlType::PostPhoneInfoUrl, "{}");
  server.FinishRequests();
  AskUserState(wheel);
  server.FinishRequests();
  wheel.PostAwardInfo(4);
  server.FinishRequests();
  wheel.PostUserInfo(4);
  server.FinishRequests();

  std::string device = PlatformSetting::GetPhoneInfoJsonData();
  // The closing brace becomes a comma, so the activity's own fields can be appended to the
  // device's object.
  device.back() = ',';
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 4);
  EXPECT_EQ(requests[1].path, "GetUserStateUrl");
  EXPECT_EQ(requests[1].contentType, "application/json");
  EXPECT_EQ(requests[1].body, device + R"("ActivityType":"ZhuanPan"})");
  EXPECT_EQ(requests[2].body, device + R"("ActivityType":"ZhuanPan","AwardID":4})");
  EXPECT_EQ(requests[3].body, device + R"("ActivityType":"ZhuanPan","AwardID":4,"UserName":"",)"
                                       R"("PhoneNum":"13800138000","Address":""})");
  EXPECT_TRUE(wheel.bSaveAwardSuccessful && wheel.bSaveUserInfoSuccessful);
}

TEST_F(PrizeClientTest, ASkippedRequestCallsBackAtOnceWithTheDefaults) {
  AskUserState(wheel);  // not enabled
  wheel.PostAwardInfo(1);
  exchange.PostUserInfo(1);

  Device::AssumeNetworkReachable(false);
  AskUserState(exchange);
  exchange.bActivityEnabled = true;
  exchange.PostData(UrlType::PostPhoneInfoUrl, "{}", [this] { ++callbacks; });

  Device::AssumeNetworkReachable(true);
  OnlineActivityData::Instance().SetProperty("GetUserStateUrl", "");
  AskUserState(exchange);

  // Four skipped requests carried a callback: one for the disabled wheel, two without a network
  // and one without an address. No FinishRequests is needed, because the callbacks run inside the
  // call itself. The skipped phone post also turns the exchange's flag from true back to false.
  EXPECT_EQ(callbacks, 4);
  EXPECT_EQ(wheel.iUserState, 1);
  EXPECT_FALSE(exchange.bActivityEnabled);
  EXPECT_FALSE(Http::IsBusy());
}

TEST_F(PrizeClientTest, GarbageAndFailuresReadAsNoReply) {
  const auto expectDefaults = [this] {
    // Starting from 0 proves that the 1 was set by this request and is no leftover from the one
    // before.
    exchange.iUserState = 0;
    callbacks = 0;
    AskUserState(exchange);
    server.FinishRequests();
    EXPECT_EQ(exchange.iUserState, 1);
    EXPECT_EQ(callbacks, 1);
  };
  // The replies are empty, not JSON, not an object, or hold a UserEnabled that is no number. All
  // must end like a missing reply.
  for (const char* garbage :
       {"", "<html>\xff", "[-1]", R"({"UserEnabled": "soon"})", R"({"UserEnabled": [-1]})"}) {
    SCOPED_TRACE(garbage);
    server.AnswerWith(garbage);
    expectDefaults();
  }
  // The body is valid, but the error status outweighs it.
  server.AnswerWith(R"({"UserEnabled": -1})", 500);
  expectDefaults();

  const LogCapture log;
  server.Stop();
  expectDefaults();
  EXPECT_THAT(log.lines, testing::Contains(HasSubstr("www error:")));
}

TEST_F(PrizeClientTest, OnlyAWholeListForAPlayerWhoTakesPartReplacesTheWeights) {
  // Quoted numbers are accepted, so this sets the weights to 1 and 2. The replies in the loop lack
  // the list, come with UserEnabled 0, or hold something that is no number, and must not replace
  // the weights even in part.
  exchange.AnalyzeJsonData(R"({"UserEnabled": "-1", "Probability": [1, "2"]})", UrlType::GetUserStateUrl);
  for (const char* reply :
       {R"({"UserEnabled": -1})", R"({"UserEnabled": 0, "Probability": [7]})",
        R"({"UserEnabled": -1, "Probability": 7})", R"({"UserEnabled": -1, "Probability": [7, "many"]})"}) {
    exchange.AnalyzeJsonData(reply, UrlType::GetUserStateUrl);
    EXPECT_THAT(exchange.iArrServerProbability, Optional(ElementsAre(1, 2))) << reply;
  }
}

TEST_F(PrizeClientTest, TheServerSettlesPhoneCredit) {
  PlayerData& save = PlayerData::Instance();
  // Both amounts are reset before each reply, so the cases do not build on one another.
  const auto after = [&](const char* reply) {
    save.SetHuaFeiAmount(5);
    save.SetHistoricHuaFeiAmount(1);
    wheel.AnalyzeJsonData(reply, UrlType::GetDataStateInfoUrl);
    return std::pair(save.GetHuaFeiAmount(), save.GetHistoricHuaFeiAmount());
  };
  // A clean of 1 empties the balance, and sumPrice then replaces the total if it is present. With
  // clean 0 both stay, even though a sumPrice was sent.
  EXPECT_EQ(after(R"({"clean": 1, "sumPrice": "6.5"})"), std::pair(0.0F, 6.5F));
  EXPECT_EQ(after(R"({"clean": 1})"), std::pair(0.0F, 1.0F));
  EXPECT_EQ(after(R"({"clean": 0, "sumPrice": 6.5})"), std::pair(5.0F, 1.0F));
}

TEST_F(PrizeClientTest, ASlowReplyBlocksNoFrameAndRunsOnlyTheLatestCallback) {
  server.Hold();
  exchange.RequestUserState([] { ADD_FAILURE() << "a replaced callback ran"; });
  AskUserState(exchange);
  // Both requests must be at the server before time runs on; otherwise the silence below could
  // just mean that nothing was sent.
  server.AwaitRequests(2);
  RunSeconds(1);
  EXPECT_EQ(callbacks, 0);

  server.Release();
  server.FinishRequests();
  EXPECT_EQ(callbacks, 1);
}

TEST_F(PrizeClientTest, ASceneChangeDropsTheEggsRequestButNotTheExchanges) {
  // These two singletons keep their own settings, so the addresses written by the fixture do not
  // reach them.
  SmashEggData::Instance().Init();
  server.Serve(SmashEggData::Instance());
  server.Serve(ExchangeActivityData::Instance());
  server.Hold();
  SmashEggData::Instance().Client().RequestUserState([] { ADD_FAILURE() << "its owner is gone"; });
  AskUserState(ExchangeActivityData::Instance().Client());
  server.AwaitRequests(2);

  // The scene changes while both replies are held back. The egg request goes with the old scene,
  // and its callback would fail the test; the exchange's callback still runs once.
  OverrideAsset("Scenes/Empty.json", "{}");
  World::Get().LoadSceneNow("Empty");
  server.Release();
  server.FinishRequests();
  EXPECT_EQ(callbacks, 1);
}

TEST_F(PrizeClientTest, NoLogLineIdentifiesThePlayerEvenWhenTheReplyDoes) {
  const std::string device = PlatformSetting::GetPhoneInfoJsonData();
  // The server echoes the device's identifiers and the phone number, so logging the reply
  // unfiltered would expose them.
  server.AnswerWith(PrizeClient::CombineJsonData(device, fmt::format(R"({{"Thanks":"{}"}})", kPhoneNumber)));
  const LogCapture log;
  for (PrizeClient* client : {&wheel, &exchange}) {
    client->bActivityEnabled = true;
    client->PostUserInfo(1);
  }
  server.FinishRequests();

  // Finding Thanks proves that the reply did reach the log; without that, the checks for absent
  // text could pass on an empty log.
  EXPECT_THAT(log.lines, testing::Contains(HasSubstr("Thanks")));
  EXPECT_THAT(log.lines, Each(Not(HasSubstr(kPhoneNumber))));
  for (const char* key : {"IMEI", "IMSI", "MAC"}) {
    const std::string identifier = Json::Deserialize(device).Find(key)->ToText();
    // An empty identifier is a substring of any line and would fail the next check for the wrong
    // reason.
    ASSERT_NE(identifier, "");
    EXPECT_THAT(log.lines, Each(Not(HasSubstr(identifier))));
  }
}

}  // namespace
}  // namespace brakkovar
