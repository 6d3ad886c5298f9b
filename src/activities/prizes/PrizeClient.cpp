/*
 * Sends requests to the prize server and keeps its answers in public fields for the owning
 * activity. PostData either sends the body or, for a skipped request, goes straight to
 * AnalyzeJsonData with empty content; replies and errors end there as well. AnalyzeJsonData stores
 * what the reply says for its UrlType and then runs the pending callback. The reply to
 * PostPhoneInfoUrl sets bActivityEnabled, on which later requests depend, so it has to come first.
 */
#include "activities/prizes/PrizeClient.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "data/codecs/Json.h"
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "engine/core/Replace.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"

namespace brakkovar {
namespace {

std::string_view ActivityWord(PrizeClient::Activity activity) {
  // Indexed by Activity, so the words must keep the order of that enum.
  constexpr std::array kWords{"ZhuanPan", "SmashEgg", "shouji"};
  return kWords.at(static_cast<std::size_t>(activity));
}

// A value that does not read as a T counts as absent.
template <class T>
std::optional<T> ReadKey(const JsonObject& reply, std::string_view key) {
  const JsonValue* value = reply.Find(key);
  return value != nullptr ? TextCodec::TryParse<T>(value->ToText()) : std::nullopt;
}

// All or nothing: one entry that is no int discards the list, since dropping it alone would shift
// the later weights to other prizes.
std::optional<std::vector<int>> ReadWeights(const JsonObject& reply) {
  const JsonValue* value = reply.Find("Probability");
  if (value == nullptr || !value->If<JsonList>()) return std::nullopt;
  std::vector<int> weights;
  for (const JsonValue& entry : *value->If<JsonList>()) {
    const auto weight = TextCodec::TryParse<int>(entry.ToText());
    if (!weight) return std::nullopt;
    weights.push_back(*weight);
  }
  return weights;
}

void SettlePhoneCredit(const JsonObject& reply) {
  // Without a "clean" of 1 the credit stays as it is, so a failed request cannot wipe it.
  if (ReadKey<int>(reply, "clean") != 1) return;
  PlayerData& save = PlayerData::Instance();
  save.SetHuaFeiAmount(0);
  // The server's sum replaces the stored total and is not added to it. If it is absent, the old
  // total stays.
  if (const auto total = ReadKey<float>(reply, "sumPrice")) save.SetHistoricHuaFeiAmount(*total);
}

// A reply may quote the request, and the log must not identify the player.
std::string Anonymized(std::string reply) {
  constexpr std::string_view kMask = "***";
  reply = ReplaceAll(reply, PlayerData::Instance().GetPhoneNumber(), kMask);
  const JsonValue device = Json::Deserialize(PlatformSetting::GetPhoneInfoJsonData());
  for (const std::string_view key : {"IMEI", "IMSI", "MAC"}) {
    if (const JsonValue* identifier = device.Find(key)) {
      reply = ReplaceAll(reply, identifier->ToText(), kMask);
    }
  }
  return reply;
}

}  // namespace

bool PrizeClient::CheckInternetConnect() {
  return Device::IsNetworkReachable();
}

// Drops the closing brace of the first and the opening brace of the second: {"a":1} and {"b":2}
// give {"a":1,"b":2}. Neither text may have spaces outside its braces.
std::string PrizeClient::CombineJsonData(std::string_view firstJson, std::string_view secondJson) {
  return fmt::format("{},{}", firstJson.substr(0, firstJson.size() - 1), secondJson.substr(1));
}

std::string PrizeClient::GetUrl(UrlType type) const {
  return addresses.GetProperty(EnumName(type)).ToText();
}

void PrizeClient::PostData(UrlType type, std::string body, WwwCallBack callBack) {
  std::string fullUrl = GetUrl(type);
  wwwCallBack = std::move(callBack);
  if (IsSkipped(type, fullUrl)) {
    // Here the callback runs before PostData returns, so callers must be ready for it at once.
    AnalyzeJsonData("", type);
  } else {
    Send(type, std::move(fullUrl), std::move(body));
  }
}

// An empty address skips any request. Award and user posts, and the wheel's state request, then
// need an enabled activity; the others need only a network.
bool PrizeClient::IsSkipped(UrlType type, std::string_view fullUrl) const {
  if (fullUrl.empty()) return true;
  const bool needsActivity = type == UrlType::PostAwardInfoUrl || type == UrlType::PostUserInfoUrl ||
                             (type == UrlType::GetUserStateUrl && activity == Activity::Turnplate);
  return needsActivity ? !bActivityEnabled : !CheckInternetConnect();
}

void PrizeClient::Send(UrlType type, std::string fullUrl, std::string data) {
  if (activity == Activity::Turnplate) Log::Info("Type: {}", EnumName(type));
  if (activity == Activity::Exchange) Log::Info("[fullUrl: {}] [Type: {}]", fullUrl, EnumName(type));

  const HttpRequest request{
      .url = std::move(fullUrl), .body = std::move(data), .headers = {{"Content-Type", "application/json"}}};
  // The type is captured with the request, so a reply is read as what was asked even if another
  // request has been sent since.
  Http::Send(*this, request, [this, type](const HttpReply& reply) {
    if (reply.error) {
      Log::Warning("www error:{}", *reply.error);
    } else if (activity == Activity::Turnplate) {
      Log::Info("{}", Anonymized(reply.text));
    }
    AnalyzeJsonData(reply.error ? std::string_view() : reply.text, type);
  });
}

void PrizeClient::AnalyzeJsonData(std::string_view content, UrlType type) {
  // Content that is not a JSON object becomes an empty one, so the flags below fall back to false
  // and the user state to kNoState.
  const JsonObject reply = Json::DeserializeObject(content).value_or(JsonObject{});
  switch (type) {
    case UrlType::PostPhoneInfoUrl:
      bActivityEnabled = ReadKey<bool>(reply, "ActivityEnabled").value_or(false);
      break;
    case UrlType::GetDataStateInfoUrl:
      SettlePhoneCredit(reply);
      break;
    case UrlType::GetUserStateUrl:
      ReadUserState(reply);
      break;
    case UrlType::PostAwardInfoUrl:
      bSaveAwardSuccessful = ReadKey<bool>(reply, "SaveSuccessful").value_or(false);
      break;
    case UrlType::PostUserInfoUrl:
      bSaveUserInfoSuccessful = ReadKey<bool>(reply, "Successful").value_or(false);
      break;
  }
  // The callback is taken out before it runs, so it can post again with a callback of its own
  // without that one being lost.
  if (const WwwCallBack callBack = std::exchange(wwwCallBack, {})) callBack();
}

void PrizeClient::ReadUserState(const JsonObject& reply) {
  iUserState = ReadKey<int>(reply, "UserEnabled").value_or(kNoState);
  // Weights are taken over only from a reply that lets the player take part; otherwise the earlier
  // ones stay.
  if (auto weights = ReadWeights(reply); weights && iUserState == kTakesPart) {
    iArrServerProbability = std::move(weights);
  }
  if (activity == Activity::Turnplate) Log::Info("iUserState: {}", iUserState);
}

void PrizeClient::RequestUserState(WwwCallBack callBack) {
  PostData(UrlType::GetUserStateUrl, BodyWith({}), std::move(callBack));
}

// Posts without a callback, which also drops one still pending from RequestUserState.
void PrizeClient::PostAwardInfo(int awardId) {
  PostData(UrlType::PostAwardInfoUrl, BodyWith({{"AwardID", awardId}}));
}

void PrizeClient::PostUserInfo(int awardId) {
  const JsonObject contact{{"AwardID", awardId},
                           {"UserName", ""},
                           {"PhoneNum", PlayerData::Instance().GetPhoneNumber()},
                           {"Address", ""}};
  PostData(UrlType::PostUserInfoUrl, BodyWith(contact));
}

std::string PrizeClient::BodyWith(const JsonObject& details) const {
  JsonObject activityObject{{"ActivityType", ActivityWord(activity)}};
  for (const JsonMember& member : details.Members()) activityObject.Set(member.key, member.value);
  // Trimmed because CombineJsonData cuts the last character, which has to be the closing brace.
  return CombineJsonData(Trim(PlatformSetting::GetPhoneInfoJsonData()), Json::Serialize(activityObject));
}

bool PrizeClient::HasServerWeightsFor(int prizeCount) const {
  if (!iArrServerProbability) return false;
  const std::vector<int>& weights = *iArrServerProbability;
  // Summed in 64 bits, so large weights cannot overflow before the total is checked against the
  // int range.
  const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
  // Fewer weights than prizes are fine. For 8 prizes {0, 30, 70} passes, while {50, -10} fails
  // despite its total of 40, and an empty list fails on its total of 0.
  return std::ssize(weights) <= prizeCount && total > 0 && total < std::numeric_limits<int>::max() &&
         std::ranges::none_of(weights, [](int weight) { return weight < 0; });
}

}  // namespace brakkovar
