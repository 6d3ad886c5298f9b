// The edition that the host has chosen, and the game's calls to the host. The host sends one-text messages to
// the node of this name; the save keeps some settings, so that the next start knows them before it speaks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums/Edition.h"
#include "engine/platform/Host.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class PlatformSetting : public Component, public HostListener, public SceneInstance<PlatformSetting> {
 public:
  static constexpr std::string_view kNodeName = "PlatformSetting";

  // The pay version; the save's while the settings do not exist yet.
  static PayVersionItemType CurrentPayVersion();
  // Three pay versions do without the activities and their prizes, and have the endless mode open from the
  // start.
  static bool IsPlainEdition();

  // --- Settings

  PlatformItemType platformType = PlatformItemType::Parvel;
  ChannelItemType channelType = ChannelItemType::Default;
  PayVersionItemType payVersionType = PayVersionItemType::LiBaoBai;
  std::string appName = "Brakkovar";
  std::string telephoneNumber = "-";
  std::string payButtonText;  // empty until the host sends one
  bool showMoreGame = false;
  bool showAboutInfo = false;
  bool isShowComplainBtn = false;
  bool isOpenActivity = false;
  bool isOpenExchangeActivity = false;
  bool isOpenSmashEgg = false;
  bool isOpenLuckyNumbersActivity = false;
  bool isOpenClearanceRedPaper = false;
  bool isOpenGamePlayingActivity = false;

  // As the host has set them; the operations below give what is in force.
  bool isATypeBag = false;
  bool isBTypeBag = false;
  bool isCTypeBag = false;
  bool playBreathingEffect = false;
  bool playFingerGuide = false;
  bool isShowedMonthCardGift = false;
  bool monthCardGiftAutoRenew = false;
  bool isOpenCommonGiftType = false;

  // Four pay versions have no automatic offers, and in them all these switches read false.
  bool IsNoAotuGiftVer() const;
  bool IsATypeBag() const { return Allowed(isATypeBag); }
  bool IsBTypeBag() const { return Allowed(isBTypeBag); }
  bool IsCTypeBag() const { return Allowed(isCTypeBag); }
  bool PlayBreathingEffect() const { return Allowed(playBreathingEffect); }
  bool PlayFingerGuide() const { return Allowed(playFingerGuide); }
  bool IsShowedMonthCardGift() const { return Allowed(isShowedMonthCardGift); }
  bool MonthCardGiftAutoRenew() const { return Allowed(monthCardGiftAutoRenew); }
  bool IsOpenCommonGiftType() const { return Allowed(isOpenCommonGiftType); }

  // --- Messages from the host. A flag is "true" or "false", an enumeration its number; any other text
  // changes nothing.

  static std::vector<std::string_view> MessageNames();
  // Calls the operation of that name; false when there is none.
  bool OnHostMessage(std::string_view message, const std::string& text) override;

  void SetCommonGift(std::string_view text);
  void SetOpenCommonGiftType(std::string_view text);
  void SetATypeBagState(std::string_view text);
  void SetBTypeBagState(std::string_view text);
  void SetCTypeBagState(std::string_view text);
  void SetPlayBreathingEffectState(std::string_view text);
  void SetPlayFingerGuideState(std::string_view text);
  void SetPlatformType(std::string_view text);
  void SetChannelType(std::string_view text);
  void SetPayVersionType(std::string_view text);
  void SetShowMoreGame(std::string_view text);
  void SetShowAboutInfo(std::string_view text);
  void SetTelephoneNumber(std::string_view text);
  void UpdatePayVersionData(std::string_view text);
  void SetPayVersionEnable(std::string_view text);
  void SetGameMusicEnable(std::string_view text);
  void SetOpenActivity(std::string_view text);
  void SetOpenExchangeActivity(std::string_view text);
  void SetOpenSmashEgg(std::string_view text);
  void SetOpenLuckyNumbersActivity(std::string_view text);
  void SetOpenClearanceRedPaper(std::string_view text);
  void SetOpenGamePlayingActivity(std::string_view text);
  void SetPayButtonText(std::string_view text);
  void SetIsShowComplainBtn(std::string_view text);
  void SetIsShowedMonthCardGift(std::string_view text);
  void SetMonthCardGiftAutoRenewState(std::string_view text);

  // --- Calls to the host

  static void ExitGame();
  static void MoreGame();
  static void AboutInfo();
  // A JSON object with "IMEI", "IMSI", "MAC", "versionCode" and "channelid".
  static std::string GetPhoneInfoJsonData();

 private:
  void OnCreate() override;
  void Init();
  bool Allowed(bool switchedOn) const { return switchedOn && !IsNoAotuGiftVer(); }
};

}  // namespace brakkovar
