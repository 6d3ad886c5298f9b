// The app's service object, which lives for the whole run: the client of the score and login service, the
// start of the push service, and the interstitial that follows a race at most twice a minute. Every call
// returns at once and ends in exactly one of its two callbacks, either of which may be left out.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/codecs/JsonValue.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Services.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

// The store for which a release is built.
BRAK_ENUM(ReleaseCIPI, Amberly = 1, Brindle, Corvane, Dunmere, Elswick, Fenlow, Garrow);

enum class LogLevelType { start_level = 1, win_level, lose_level };

struct TopUserInMap {
  std::string nick;
  int node = 0;

  bool operator==(const TopUserInMap&) const = default;
};

class AndroidPackage : public Component, public SceneInstance<AndroidPackage> {
 public:
  using Text = std::optional<std::string>;
  template <class... Result>
  using OnSuccess = std::function<void(Result...)>;
  // For a request that did not get through, the code is the transport's error.
  using OnFailed = std::function<void(const Text& code, const Text& message)>;

  // --- The score service. A payload or a list is null where the reply has none, and lasts for the callback
  // only.

  // Registers the device, or with a login announces that play has started.
  void ProcessFirstTimeEnterGame();
  void StartPlayGame();
  // The level is 0 for an endless run.
  void LogLevel(LogLevelType logLevelType, int level);
  // With a login, succeeds at once.
  void LBRegister(OnSuccess<> onSuccess = {}, const OnFailed& onFailed = {});
  // A score stays pending until the service has taken it, and goes along with the next.
  void LBAddScore(int score, std::string_view additionalData, OnSuccess<> onSuccess = {},
                  const OnFailed& onFailed = {});
  void LBUpdateInfo(std::string nick, std::string_view email, OnSuccess<const std::string&> onSuccess = {},
                    const OnFailed& onFailed = {});
  void LBGetTop(OnSuccess<const JsonList*> onSuccess, const OnFailed& onFailed, int totalData);
  void LBGetRandomUserInGame(OnSuccess<const std::vector<TopUserInMap>&> onSuccess, const OnFailed& onFailed,
                             int totalData);
  // Adds the token and the platform to an address that has a query already.
  void CallWebService(const std::string& url, OnSuccess<const JsonObject*> onSuccess = {},
                      OnFailed onFailed = {});
  // Fetches a JSON object from any address, without the token.
  void DownloadFile(const std::string& url, OnSuccess<const JsonObject*> onSuccess = {},
                    OnFailed onFailed = {});

  // --- The spaced interstitial

  void ShowAdmob();
  void ShowInterstitialAds() { ShowAdmob(); }
  void RequestInterstitial();
  // The banner belongs to AdmobAdsSet.
  void RequestBanner() {}
  void ShowBanner() {}
  void HideBanner() {}

  // --- Push notifications. They only bring the player back: the game reads none, and sends its id nowhere.

  static void HandleNotification() {}
  static void HandleNotificationOpened() {}
  static void OnRegisterPushNotificationComplete() {}
  static void SendMyID() {}

  // --- The debug text, and the analytics that write to it

  void InnerErrorMessage(std::string_view message);
  void LogEvent(std::string_view eventCategory, std::string_view eventAction);
  void LogScreen(std::string_view screenName);
  void LogException(std::string_view title, const std::exception& exception);

  void Describe(Fields& fields) override;

  bool isUseAds = false;
  std::string errorString;
  std::vector<TopUserInMap> lstTopUserInMap;

 private:
  struct Call {
    std::string_view function;
    std::string query;
    std::string_view errorTitle;
  };

  void OnCreate() override;
  void InitMe();
  void StartSessionAnalytic() const;
  void InitPushService() const;

  std::string AddressOf(const Call& call) const;
  void Send(const Call& call, OnSuccess<const JsonObject*> onSuccess = {}, const OnFailed& onFailed = {});
  void SubmitPendingScore(std::string_view additionalData, OnSuccess<> onSuccess, const OnFailed& onFailed);

  void ShowOrRequestInterstitial();
  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpening();
  void HandleAdClosed();
  void HandleAdLeftApplication();

  // "http://host" or "https://host", with a port unless that is 9200. While it is empty nothing is sent.
  std::string serverAddress;
  std::optional<ReleaseCIPI> releaseCIPI;
  std::string adUnitId;
  std::string pushServiceAppId;
  bool isDebug = false;
  bool isUseAnalytic = false;
  bool isUsePushService = true;

  std::string webServiceUrl;
  std::unique_ptr<Ad> interstitialAds;
  DateTime lastTimeShowAd = Calendar::Now();
};

}  // namespace brakkovar
