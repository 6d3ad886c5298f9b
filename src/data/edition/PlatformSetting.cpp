/*
 * Takes one-text messages from the host, turns them into settings, and sends the game's own
 * requests back. OnHostMessage looks the name up in kMessages and calls the setter found there,
 * which parses the text, changes a field and, for some settings, writes the save too. Init fills
 * the fields from the save before HostMessages::Deliver runs, so a message wins over a saved
 * value. CurrentPayVersion also answers while there is no instance, by asking the save.
 */
#include "data/edition/PlatformSetting.h"

#include <algorithm>

#include "data/Roles.h"
#include "data/save/PlayerData.h"
#include "data/services/AudioManger.h"

namespace brakkovar {
namespace {

// A text rather than a number because Init passes it through SetCommonGift like a message; "4" is
// PayType::RewardsGift4Stars.
constexpr std::string_view kFirstCommonGift = "4";
// Has the five keys that GetPhoneInfoJsonData promises, so its callers need no separate case for a
// host that gives nothing.
constexpr std::string_view kFallbackPhoneInfo =
    R"({"IMEI":"XXXX","IMSI":"XXX","MAC":"XXXX","versionCode":"1","channelid":"1000"})";

struct Message {
  std::string_view name;
  void (PlatformSetting::*receive)(std::string_view);
};

// The name of the setter is also the text the host must send, so renaming a setter changes the
// message.
#define BRAK_MESSAGE(name) (Message{#name, &PlatformSetting::name})
// A setter that is not listed here cannot be reached by a message, and MessageNames does not
// report it.
constexpr Message kMessages[] = {
    BRAK_MESSAGE(SetCommonGift),
    BRAK_MESSAGE(SetOpenCommonGiftType),
    BRAK_MESSAGE(SetATypeBagState),
    BRAK_MESSAGE(SetBTypeBagState),
    BRAK_MESSAGE(SetCTypeBagState),
    BRAK_MESSAGE(SetPlayBreathingEffectState),
    BRAK_MESSAGE(SetPlayFingerGuideState),
    BRAK_MESSAGE(SetPlatformType),
    BRAK_MESSAGE(SetChannelType),
    BRAK_MESSAGE(SetPayVersionType),
    BRAK_MESSAGE(SetShowMoreGame),
    BRAK_MESSAGE(SetShowAboutInfo),
    BRAK_MESSAGE(SetTelephoneNumber),
    BRAK_MESSAGE(UpdatePayVersionData),
    BRAK_MESSAGE(SetPayVersionEnable),
    BRAK_MESSAGE(SetGameMusicEnable),
    BRAK_MESSAGE(SetOpenActivity),
    BRAK_MESSAGE(SetOpenExchangeActivity),
    BRAK_MESSAGE(SetOpenSmashEgg),
    BRAK_MESSAGE(SetOpenLuckyNumbersActivity),
    BRAK_MESSAGE(SetOpenClearanceRedPaper),
    BRAK_MESSAGE(SetOpenGamePlayingActivity),
    BRAK_MESSAGE(SetPayButtonText),
    BRAK_MESSAGE(SetIsShowComplainBtn),
    BRAK_MESSAGE(SetIsShowedMonthCardGift),
    BRAK_MESSAGE(SetMonthCardGiftAutoRenewState),
};

// A flag, or the number of an enumeration's value.
template <class T>
std::optional<T> ParseArgument(std::string_view text) {
  // Enumerations arrive as numbers: for PayVersionItemType, "2" gives RovoRi, while the text
  // "RovoRi" is no number and gives nothing.
  if constexpr (NamedEnum<T>) {
    const auto number = TextCodec::TryParse<int>(text);
    return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
  } else {
    return TextCodec::TryParse<T>(text);
  }
}

// Sets the field and logs its value; false, and no change, for a text that does not parse.
template <class T>
bool Assign(T& field, std::string_view text, std::string_view logLabel) {
  const auto value = ParseArgument<T>(text);
  if (!value) return false;
  field = *value;
  Log::Info("{}{}", logLabel, TextCodec::Format(field));
  return true;
}

PlayerData& Save() {
  return PlayerData::Instance();
}

// Only these three offers are looked up in the save. For any other gift the answer is false, so
// SetCommonGift may offer it again.
bool IsOwned(PayType gift) {
  return (gift == PayType::CharactersGift && Save().GetZeltBrotherState()) ||
         (gift == PayType::MultiCoin && Save().GetForeverDoubleCoin() == 1) ||
         (gift == PayType::NewPlayerGift && Save().GetHuiKuiMiniGiftState());
}

}  // namespace

BRAK_COMPONENT(PlatformSetting);

void PlatformSetting::OnCreate() {
  // Once Instance() gives this object, CurrentPayVersion reads its field instead of the save, so
  // Init has to follow before the pay version is asked for.
  PublishInstance();
  GetNode().KeepAcrossScenes();
  GetNode().SetName(std::string(kNodeName));
  Init();
  // What the host has already said must hold before the first screen is built.
  HostMessages::Deliver();
}

// Fields that are not set here keep the defaults of the class until a message arrives.
void PlatformSetting::Init() {
  platformType = Save().GetPlatform();
  channelType = Save().GetChannel();
  payVersionType = Save().GetPayVersion();
  isATypeBag = Save().GetIsATypeBagState();
  isBTypeBag = Save().GetIsBTypeBagState();
  isCTypeBag = Save().GetIsCTypeBagState();
  playBreathingEffect = Save().GetPlayBreathingEffectState();
  playFingerGuide = Save().GetPlayFingerGuideState();
  // Runs at each start: a different offer in the save is replaced and its bought flag cleared,
  // while the same offer keeps its flag.
  SetCommonGift(kFirstCommonGift);
}

PayVersionItemType PlatformSetting::CurrentPayVersion() {
  return Instance() ? Instance()->payVersionType : Save().GetPayVersion();
}

bool PlatformSetting::IsPlainEdition() {
  using enum PayVersionItemType;
  const PayVersionItemType version = CurrentPayVersion();
  return version == RovoRi || version == ZirozAve || version == VovivUruz;
}

// The versions of IsPlainEdition and KorvuRovoRi, which therefore keeps its activities but reads
// every switch behind Allowed as false. A new pay version has to be considered for both lists.
bool PlatformSetting::IsNoAotuGiftVer() const {
  using enum PayVersionItemType;
  return payVersionType == RovoRi || payVersionType == ZirozAve || payVersionType == KorvuRovoRi ||
         payVersionType == VovivUruz;
}

// --- Messages from the host

std::vector<std::string_view> PlatformSetting::MessageNames() {
  // The views point to the string literals in kMessages, so they stay valid after the call.
  std::vector<std::string_view> names;
  for (const Message& message : kMessages) names.push_back(message.name);
  return names;
}

bool PlatformSetting::OnHostMessage(std::string_view message, const std::string& text) {
  const Message* found = std::ranges::find(kMessages, message, &Message::name);
  // False means only that the name is unknown. A known message returns true even if its text did
  // not parse and nothing changed.
  if (found == std::end(kMessages)) return false;
  (this->*found->receive)(text);
  return true;
}

// Sending the offer that is already saved changes nothing, so a repeated message does not put a
// bought gift on sale again. With 4 saved and bought, "4" leaves both values alone, while "5"
// stores PowerGift as not bought.
void PlatformSetting::SetCommonGift(std::string_view text) {
  const auto gift = ParseArgument<PayType>(text);
  // A number that names no offer would stay in the save, and break the gift's dialog at every start.
  if (!gift || std::ranges::count(EnumValues<PayType>(), *gift) == 0) return;
  if (IsOwned(*gift)) {
    // The saved offer type stays as it was; only the flag changes, so an owned gift never becomes
    // the new offer.
    Save().SetCommonGiftIsBuy(true);
  } else if (*gift != Save().GetCommonGiftType()) {
    Save().SetCommonGiftIsBuy(false);
    Save().SetCommonGiftType(*gift);
  }
}

void PlatformSetting::SetOpenCommonGiftType(std::string_view text) {
  // A text that does not parse gives the old value back. Unlike the setters that use Assign, this
  // one logs nothing.
  isOpenCommonGiftType = ParseArgument<bool>(text).value_or(isOpenCommonGiftType);
}

void PlatformSetting::SetPayVersionType(std::string_view text) {
  if (!Assign(payVersionType, text, "PayVersionType: ")) return;
  // The message carries the number but the save gets the name: "2" is stored as "RovoRi".
  Save().SetPayVersionType(EnumName(payVersionType));
  // Comes last, so that the gift configuration is refreshed when the field and the save both hold
  // the new version.
  GiftConfiguration::Get().RefreshJsonData();
}

void PlatformSetting::UpdatePayVersionData(std::string_view text) {
  Log::Info("UpdatePayVersionData: {}", text);
  GiftConfiguration::Get().UpdateJsonData(text);
}

void PlatformSetting::SetPayVersionEnable(std::string_view text) {
  // No field keeps this flag; it goes straight to the save.
  if (bool enabled = false; Assign(enabled, text, "PayVersionEnable: ")) Save().SetPayVersionEnable(enabled);
}

void PlatformSetting::SetGameMusicEnable(std::string_view text) {
  bool enabled = false;
  if (!Assign(enabled, text, "GameMusicEnable: ")) return;
  // One flag drives both volumes: "false" sets music and sound to 0, and "true" sets both to 1,
  // whatever they were before.
  AudioManger::Instance().SetMusicVolume(enabled ? 1 : 0);
  AudioManger::Instance().SetSoundVolume(enabled ? 1 : 0);
}

// Switching the activity off and on again starts it afresh.
void PlatformSetting::SetOpenGamePlayingActivity(std::string_view text) {
  if (!Assign(isOpenGamePlayingActivity, text, "isOpenGamePlayingActivity ")) return;
  // The saved flag tells a first switching on from a repeat. A host that sends "true" at each
  // start resets nothing; after a "false", the next "true" goes back to score 0 and stage 1.
  if (isOpenGamePlayingActivity && !Save().GetGamePlayingActivityInit()) {
    Save().SetGamePlayingActivityScore(0);
    Save().SetGamePlayingActivityStage(1);
    Save().SetGamePlayingActivityAchievie(false);
    Save().SetGamePlayingActivityAllAchievie(false);
  }
  // Must follow the test above, which needs the value from before this message.
  Save().SetGamePlayingActivityInit(isOpenGamePlayingActivity);
}

void PlatformSetting::SetPayButtonText(std::string_view text) {
  // This version ignores the host's text. The test is made when the message arrives, so a later
  // change of pay version does not touch the button text.
  if (payVersionType == PayVersionItemType::RovoRi) {
    payButtonText = "0";
  } else {
    Assign(payButtonText, text, "SetPayButtonText");
  }
}

void PlatformSetting::SetPlatformType(std::string_view text) {
  if (Assign(platformType, text, "PlatformType: ")) Save().SetPlatformType(EnumName(platformType));
}

void PlatformSetting::SetChannelType(std::string_view text) {
  if (Assign(channelType, text, "ChannelType: ")) Save().SetChannelType(EnumName(channelType));
}

void PlatformSetting::SetATypeBagState(std::string_view text) {
  // The flag is stored as sent, even in a version where Allowed hides it. After a change of pay
  // version it can take effect without a new message.
  if (Assign(isATypeBag, text, "AType: ")) Save().SetIsATypeBagState(isATypeBag);
}

void PlatformSetting::SetBTypeBagState(std::string_view text) {
  if (Assign(isBTypeBag, text, "BType: ")) Save().SetIsBTypeBagState(isBTypeBag);
}

void PlatformSetting::SetCTypeBagState(std::string_view text) {
  if (Assign(isCTypeBag, text, "CType: ")) Save().SetIsCTypeBagState(isCTypeBag);
}

void PlatformSetting::SetPlayBreathingEffectState(std::string_view text) {
  if (Assign(playBreathingEffect, text, "PlayBreathingEffect: ")) {
    Save().SetPlayBreathingEffectState(playBreathingEffect);
  }
}

void PlatformSetting::SetPlayFingerGuideState(std::string_view text) {
  if (Assign(playFingerGuide, text, "PlayFingerGuide: ")) Save().SetPlayFingerGuideState(playFingerGuide);
}

void PlatformSetting::SetIsShowedMonthCardGift(std::string_view text) {
  if (Assign(isShowedMonthCardGift, text, "ShowedMonthCardGift: ")) {
    Save().SetIsShowedMonthCardGift(isShowedMonthCardGift);
  }
}

void PlatformSetting::SetMonthCardGiftAutoRenewState(std::string_view text) {
  if (Assign(monthCardGiftAutoRenew, text, "MonthCardGiftAutoRenew: ")) {
    Save().SetMonthCardGiftAutoRenewState(monthCardGiftAutoRenew);
  }
}

void PlatformSetting::SetShowMoreGame(std::string_view text) {
  // This setting and those down to SetOpenClearanceRedPaper live only in memory, so the host has
  // to send them again after each start.
  Assign(showMoreGame, text, "ShowMoreGame: ");
}

void PlatformSetting::SetShowAboutInfo(std::string_view text) {
  Assign(showAboutInfo, text, "ShowAboutInfo: ");
}

void PlatformSetting::SetTelephoneNumber(std::string_view text) {
  Assign(telephoneNumber, text, "TelephoneNumber: ");
}

void PlatformSetting::SetIsShowComplainBtn(std::string_view text) {
  Assign(isShowComplainBtn, text, "IsShowComplainBtn: ");
}

void PlatformSetting::SetOpenActivity(std::string_view text) {
  Assign(isOpenActivity, text, "SetOpenActivity");
}

void PlatformSetting::SetOpenExchangeActivity(std::string_view text) {
  Assign(isOpenExchangeActivity, text, "SetOpenExchangeActivity ");
}

void PlatformSetting::SetOpenSmashEgg(std::string_view text) {
  Assign(isOpenSmashEgg, text, "SetOpenSmashEgg");
}

void PlatformSetting::SetOpenLuckyNumbersActivity(std::string_view text) {
  Assign(isOpenLuckyNumbersActivity, text, "isOpenLuckyNumbersActivity ");
}

void PlatformSetting::SetOpenClearanceRedPaper(std::string_view text) {
  Assign(isOpenClearanceRedPaper, text, "isOpenClearanceRedPaper ");
}

// --- Calls to the host

void PlatformSetting::ExitGame() {
  Host::Get().Call("OnExitGame");
}

void PlatformSetting::MoreGame() {
  Host::Get().Call("OnMoreGame");
}

void PlatformSetting::AboutInfo() {
  Host::Get().Call("OnAboutInfo");
}

std::string PlatformSetting::GetPhoneInfoJsonData() {
  // No answer, an empty answer and a std::exception all end at the fallback, so the caller never
  // gets an empty text. Only the exception is logged.
  try {
    if (auto info = Host::Get().Call("GetPhoneInfoJsonData"); info && !info->empty()) return *std::move(info);
  } catch (const std::exception& error) {
    Log::Warning("GetPhoneInfoJsonData: {}", error.what());
  }
  return std::string(kFallbackPhoneInfo);
}

}  // namespace brakkovar
