/*
 * Talks to the score service through requests that carry their parameters in the address. A public
 * method builds a Call, Send has AddressOf turn it into an address, and CallWebService adds the
 * login token and sorts the reply into success, refusal or transport error. The token and the
 * pending score are kept in the preferences and so outlast a run. Scores and profile updates pass
 * through LBRegister first, which asks for a token only when none is kept.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/codecs/ExtensionClass.h"
#include "data/codecs/Json.h"
#include "data/codecs/TextCodec.h"
#include "engine/core/Replace.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "offers/online/AndroidPackage.h"
#include "offers/online/KeyDefine.h"

namespace brakkovar {
namespace {

using Text = AndroidPackage::Text;

constexpr std::string_view kTokenKey = "___lastLoginToken_";
constexpr std::string_view kPendingScoreKey = "___nextSumitScore_";
constexpr std::string_view kHiddenToken = "***";

std::string LastLoginToken() {
  return Preferences::GetString(kTokenKey);
}

std::int64_t NextSumitScore() {
  return Preferences::GetInt(kPendingScoreKey);
}

// The sum is made in 64 bits but kept as an int, so it is cut to that range: with a 32-bit int,
// 2147483000 + 1000 is kept as 2147483647.
void SetNextSumitScore(std::int64_t score) {
  using Limits = std::numeric_limits<int>;
  Preferences::SetInt(kPendingScoreKey,
                      static_cast<int>(std::clamp<std::int64_t>(score, Limits::min(), Limits::max())));
}

template <class Callback, class... Args>
void Notify(const Callback& callback, const Args&... args) {
  if (callback) callback(args...);
}

// Starts with "&", so that pieces can be strung together after an address that already has a
// query. The value is escaped, the key is not.
template <class T>
std::string Query(std::string_view key, const T& value) {
  return fmt::format("&{}={}", key, Http::Escape(fmt::format("{}", value)));
}

std::string_view PlatformWord() {
  const std::string system = Device::Facts().operatingSystem;
  if (system.starts_with("Android")) return "android";
  return system.starts_with("iOS") ? "ios" : "unknown";
}

// A server may quote the token: as it is, as the address had it, or as JSON writes it.
std::string WithoutToken(std::string text, const std::string& token) {
  if (token.empty()) return text;
  // Serialize wraps the token in quotes. They are cut off below, because a reply may hold the
  // token in the middle of a longer string.
  const std::string quoted = Json::Serialize(token);
  for (const std::string& form : {Http::Escape(token), quoted.substr(1, quoted.size() - 2), token}) {
    text = ReplaceAll(text, form, kHiddenToken);
  }
  return text;
}

Text ReadText(const JsonObject* object, std::string_view key) {
  const auto* text = ExtensionClass::Get<std::string>(object, key);
  return text != nullptr ? Text(*text) : std::nullopt;
}

void ReportRefusal(const JsonObject* reply, const std::string& token,
                   const AndroidPackage::OnFailed& onFailed) {
  Text code = ReadText(reply, KeyDefine::retCode);
  Text message = ReadText(reply, KeyDefine::retData);
  // Dropping the token makes the next LBRegister ask for a new one. The parameter still holds the
  // token that the request was sent with, so it can be hidden in the texts below.
  if (code == KeyDefine::codeInvalidToken) Preferences::SetString(kTokenKey, "");
  if (code) code = WithoutToken(*code, token);
  if (message) message = WithoutToken(*message, token);
  Log::Warning("Call service error [code:{}][mess:{}]", code.value_or(""), message.value_or(""));
  Notify(onFailed, code, message);
}

void ReportMalformedReply(const AndroidPackage::OnFailed& onFailed) {
  Notify(onFailed, Text(""), Text("Malformed reply"));
}

// Nothing when an entry is malformed.
std::optional<std::vector<TopUserInMap>> ReadUsers(const JsonList* entries) {
  std::vector<TopUserInMap> users;
  // No list counts as an empty one, not as a malformed reply.
  if (entries == nullptr) return users;
  for (const JsonValue& entry : *entries) {
    const JsonObject* user = entry.If<JsonObject>();
    // The node must come as text that reads as an int. One entry without it discards the whole
    // list, while a missing nick just becomes empty.
    const auto node = TextCodec::TryParse<int>(ReadText(user, KeyDefine::jKeyNode).value_or(""));
    if (!node) return std::nullopt;
    users.push_back({ReadText(user, KeyDefine::jKeyNick).value_or(""), *node});
  }
  return users;
}

}  // namespace

void AndroidPackage::ProcessFirstTimeEnterGame() {
  if (LastLoginToken().empty()) {
    LBRegister();
  } else {
    StartPlayGame();
  }
}

void AndroidPackage::StartPlayGame() {
  Send({KeyDefine::fStartPlayGame, "", "ProcessFirstTimeEnterGame"});
}

void AndroidPackage::LogLevel(LogLevelType logLevelType, int level) {
  // The type goes out as its number, 1 for a start, 2 for a win and 3 for a loss, so the order of
  // LogLevelType is part of the protocol.
  const std::string query =
      Query(KeyDefine::jKeyLogType, static_cast<int>(logLevelType)) + Query(KeyDefine::jKeyLogLevel, level);
  Send({KeyDefine::fLogLevel, query, "LogLevel error"});
}

void AndroidPackage::LBRegister(OnSuccess<> onSuccess, const OnFailed& onFailed) {
  if (!LastLoginToken().empty()) return Notify(onSuccess);

  const auto keepToken = [onSuccess = std::move(onSuccess), onFailed](const JsonObject* payload) {
    const std::string token = ReadText(payload, KeyDefine::jKeyToken).value_or("");
    if (token.empty()) return ReportMalformedReply(onFailed);
    // Stored before the callback, because the requests that wait for it read the token from the
    // preferences.
    Preferences::SetString(kTokenKey, token);
    Notify(onSuccess);
  };
  Send({KeyDefine::fRegister, "", "LBRegister error"}, keepToken, onFailed);
}

void AndroidPackage::LBAddScore(int score, std::string_view additionalData, OnSuccess<> onSuccess,
                                const OnFailed& onFailed) {
  // Stored before anything is sent, so a failed registration or request loses nothing: 50 left
  // from a failure and 30 now go out as 80.
  SetNextSumitScore(NextSumitScore() + score);
  // The data is copied, since the caller's view need not last until the registration has its
  // reply.
  const auto submit = [this, data = std::string(additionalData), onSuccess = std::move(onSuccess), onFailed] {
    SubmitPendingScore(data, onSuccess, onFailed);
  };
  LBRegister(submit, onFailed);
}

void AndroidPackage::SubmitPendingScore(std::string_view additionalData, OnSuccess<> onSuccess,
                                        const OnFailed& onFailed) {
  const std::int64_t sent = NextSumitScore();
  const std::string query =
      Query(KeyDefine::requestKeyScore, sent) + Query(KeyDefine::requestKeyData, additionalData);
  // What is added while the request is under way stays pending.
  const auto settle = [sent, onSuccess = std::move(onSuccess)](const JsonObject* /*payload*/) {
    // Takes off what was sent instead of clearing it: if 80 went out and 20 came in meanwhile, 100
    // - 80 leaves 20.
    SetNextSumitScore(std::max<std::int64_t>(NextSumitScore() - sent, 0));
    Notify(onSuccess);
  };
  Send({KeyDefine::fAddScore, query, "LBAddScore error"}, settle, onFailed);
}

void AndroidPackage::LBUpdateInfo(std::string nick, std::string_view email,
                                  OnSuccess<const std::string&> onSuccess, const OnFailed& onFailed) {
  // Built before nick is moved into confirm, and while the view of the email is still valid.
  const std::string query = Query(KeyDefine::requestKeyNick, nick) + Query(KeyDefine::requestKeyEmail, email);
  const auto confirm = [nick = std::move(nick), onSuccess = std::move(onSuccess)](const JsonObject*) {
    Notify(onSuccess, nick);
  };
  const auto update = [this, query, confirm, onFailed] {
    Send({KeyDefine::fUpdateInfo, query, "LBUpdateInfo error"}, confirm, onFailed);
  };
  LBRegister(update, onFailed);
}

void AndroidPackage::LBGetTop(OnSuccess<const JsonList*> onSuccess, const OnFailed& onFailed, int totalData) {
  const auto handOver = [onSuccess = std::move(onSuccess)](const JsonObject* payload) {
    Notify(onSuccess, ExtensionClass::Get<JsonList>(payload, KeyDefine::jKeyTop));
  };
  Send({KeyDefine::fGetTopWarZone, Query(KeyDefine::requestTotalData, totalData), "LBGetTop error"}, handOver,
       onFailed);
}

void AndroidPackage::LBGetRandomUserInGame(OnSuccess<const std::vector<TopUserInMap>&> onSuccess,
                                           const OnFailed& onFailed, int totalData) {
  const auto keepUsers = [this, onSuccess = std::move(onSuccess), onFailed](const JsonObject* payload) {
    auto users = ReadUsers(ExtensionClass::Get<JsonList>(payload, KeyDefine::jKeyTop));
    if (!users) return ReportMalformedReply(onFailed);
    // Replaced only once the whole reply has been read, so a malformed one leaves the earlier
    // list. The callback gets a reference to this member, which the next success overwrites.
    lstTopUserInMap = *std::move(users);
    Notify(onSuccess, lstTopUserInMap);
  };
  const std::string query = Query(KeyDefine::requestTotalData, totalData);
  Send({KeyDefine::fGetRandomUserInGame, query, "LBGetRandomUserInGame error"}, keepUsers, onFailed);
}

std::string AndroidPackage::AddressOf(const Call& call) const {
  if (webServiceUrl.empty()) return {};
  // Without a store the word is "x"; with one it is the enum's name in lower case, such as
  // "brindle".
  const std::string store = releaseCIPI ? ToLower(EnumName(*releaseCIPI)) : "x";
  return webServiceUrl + Query(KeyDefine::requestKeyFunction, call.function) +
         Query(KeyDefine::requestKeyCPID, store) + call.query;
}

void AndroidPackage::Send(const Call& call, OnSuccess<const JsonObject*> onSuccess,
                          const OnFailed& onFailed) {
  try {
    // onFailed is copied, not moved, because the catch below may still need it.
    CallWebService(AddressOf(call), std::move(onSuccess), onFailed);
  } catch (const std::exception& error) {
    LogException(call.errorTitle, error);
    Notify(onFailed, Text(""), Text(""));
  }
}

void AndroidPackage::CallWebService(const std::string& url, OnSuccess<const JsonObject*> onSuccess,
                                    OnFailed onFailed) {
  const std::string token = LastLoginToken();
  HttpRequest request;
  if (!url.empty()) {
    // Logged before the token is added, which keeps the token out of this line.
    Log::Info("===> call url:{}", url);
    request.url = url + Query(KeyDefine::requestKeyToken, token) + Query("os", PlatformWord());
  }
  // Its reply holds a token that is not known yet, and so cannot be hidden.
  const bool isRegistration =
      request.url.find(Query(KeyDefine::requestKeyFunction, KeyDefine::fRegister) + '&') != std::string::npos;

  Http::Send(*this, request,
             [this, token, isRegistration, onSuccess = std::move(onSuccess),
              onFailed = std::move(onFailed)](const HttpReply& answer) {
               if (answer.error) return Notify(onFailed, answer.error, Text(""));
               if (!isRegistration) InnerErrorMessage(WithoutToken(answer.text, token));

               const JsonValue parsed = Json::Deserialize(answer.text);
               const JsonObject* reply = parsed.If<JsonObject>();
               // The result has to be the JSON string "true"; a boolean does not read as text and
               // counts as a refusal.
               if (ReadText(reply, KeyDefine::retResult) != "true") {
                 return ReportRefusal(reply, token, onFailed);
               }
               // The payload points into parsed, so it is gone once this handler returns.
               Notify(onSuccess, ExtensionClass::Get<JsonObject>(reply, KeyDefine::retData));
             });
}

void AndroidPackage::DownloadFile(const std::string& url, OnSuccess<const JsonObject*> onSuccess,
                                  OnFailed onFailed) {
  Log::Info("===> download file url:{}", url);
  Http::Send(
      *this, {.url = url},
      [this, onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](const HttpReply& answer) {
        if (answer.error) return Notify(onFailed, answer.error, Text(""));
        InnerErrorMessage(WithoutToken(answer.text, LastLoginToken()));

        const JsonValue file = Json::Deserialize(answer.text);
        // A JSON null passes as a success without an object, while a list or a plain value is
        // reported as malformed.
        if (!file.IsNull() && file.If<JsonObject>() == nullptr) return ReportMalformedReply(onFailed);
        Notify(onSuccess, file.If<JsonObject>());
      });
}

}  // namespace brakkovar
