/*
 * Sets up the service object and writes its debug text. OnCreate publishes the instance and
 * derives the service address from the configured server before it starts the ads and the push
 * service. The logging methods pass their text on to InnerErrorMessage.
 */
#include "offers/online/AndroidPackage.h"

#include "offers/online/KeyDefine.h"

namespace brakkovar {
namespace {

constexpr int kDefaultPort = 9200;
constexpr int kGameId = 10000;

// Adds a port if the server has none. For "host:8080" the last character that is no digit is the
// colon, so the port stays; for "host" it is the t, so ":9200" is added. Trailing slashes go
// first, as they would hide a port. An empty server gives an empty result, from which AddressOf
// builds no address.
std::string ServiceUrl(std::string server) {
  while (server.ends_with('/')) server.pop_back();
  if (server.empty()) return {};

  const std::size_t lastMark = server.find_last_not_of("0123456789");
  const bool hasPort = lastMark != std::string::npos && server[lastMark] == ':';
  if (!hasPort) server += fmt::format(":{}", kDefaultPort);
  return fmt::format("{}/Services/Plendor.aspx?{}={}", server, KeyDefine::requestKeyGameId, kGameId);
}

}  // namespace

BRAK_COMPONENT(AndroidPackage);

void AndroidPackage::Describe(Fields& fields) {
  BRAK_FIELDS(fields, serverAddress, releaseCIPI, isUseAds, adUnitId, isUsePushService, pushServiceAppId,
              isUseAnalytic, isDebug);
}

void AndroidPackage::OnCreate() {
  if (Instance()) {
    GetNode().Destroy();
    return;
  }
  PublishInstance();
  GetNode().KeepAcrossScenes();
  webServiceUrl = ServiceUrl(serverAddress);
  InitMe();
}

void AndroidPackage::InitMe() {
  StartSessionAnalytic();
  RequestInterstitial();
  InitPushService();
}

void AndroidPackage::StartSessionAnalytic() const {
  if (isUseAnalytic) Log::Info("Enabling data collection.");
}

void AndroidPackage::InitPushService() const {
  if (!isUsePushService) return;
  const Push::Settings settings{.appId = pushServiceAppId,
                                .promptsForPermission = true,
                                .vibrates = true,
                                .playsSound = true,
                                .onNotificationOpened = HandleNotificationOpened};
  Guarded([&] { Push::Get().Start(settings); }, [] { return "starting the push service"; });
}

void AndroidPackage::InnerErrorMessage(std::string_view message) {
  if (!isDebug) return;
  errorString += '\n';
  errorString += message;
  Log::Info("{}", message);
}

void AndroidPackage::LogEvent(std::string_view eventCategory, std::string_view eventAction) {
  // Needs isUseAnalytic here and isDebug in InnerErrorMessage; without both, nothing is written.
  if (isUseAnalytic) InnerErrorMessage(fmt::format("LogEvent: {} - {}", eventCategory, eventAction));
}

void AndroidPackage::LogScreen(std::string_view screenName) {
  if (isUseAnalytic) InnerErrorMessage(fmt::format("logScreen: {}", screenName));
}

void AndroidPackage::LogException(std::string_view title, const std::exception& exception) {
  if (isUseAnalytic) {
    InnerErrorMessage(fmt::format("LogException anException: [{}]{}", title, exception.what()));
  }
}

}  // namespace brakkovar
