// The client of the prize server. The lucky wheel, the smash egg and the egg exchange each own one, and a
// request in flight ends with its owner. A failed or skipped request is handled as an empty reply.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/JsonStore.h"
#include "data/tables/OnlineActivityData.h"
#include "engine/core/Ref.h"

namespace brakkovar {

class PrizeClient : public Object {
 public:
  using UrlType = OnlineActivityData::UrlType;
  using WwwCallBack = std::function<void()>;
  enum class Activity { Turnplate, SmashEgg, Exchange };

  // Values of iUserState.
  static constexpr int kTakesPart = -1;
  static constexpr int kNoState = 1;

  // `addresses` holds an address under the name of each UrlType, and outlasts the client.
  PrizeClient(Activity activity, JsonStore& addresses) : activity(activity), addresses(addresses) {}

  static bool CheckInternetConnect();
  // Joins two JSON objects, of which the first has a member.
  static std::string CombineJsonData(std::string_view firstJson, std::string_view secondJson);

  std::string GetUrl(UrlType type) const;
  // Only one callback is pending at a time: this one replaces any other, and runs after the next reply.
  void PostData(UrlType type, std::string body, WwwCallBack callBack = {});
  void AnalyzeJsonData(std::string_view content, UrlType type);

  void RequestUserState(WwwCallBack callBack);
  void PostAwardInfo(int awardId);
  // Tells the server at which phone number the winner can be reached.
  void PostUserInfo(int awardId);

  bool TakesPart() const { return bActivityEnabled && iUserState == kTakesPart; }
  // Whether the server sent weights that can only draw one of so many prizes.
  bool HasServerWeightsFor(int prizeCount) const;

  // --- What the server has said

  bool bActivityEnabled = false;
  int iUserState = 0;
  std::optional<std::vector<int>> iArrServerProbability;
  bool bSaveAwardSuccessful = false;
  bool bSaveUserInfoSuccessful = false;

 private:
  bool IsSkipped(UrlType type, std::string_view fullUrl) const;
  void Send(UrlType type, std::string fullUrl, std::string data);
  std::string BodyWith(const JsonObject& details) const;
  void ReadUserState(const JsonObject& reply);

  Activity activity;
  JsonStore& addresses;
  WwwCallBack wwwCallBack;
};

}  // namespace brakkovar
