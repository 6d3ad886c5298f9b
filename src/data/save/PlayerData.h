// All that the player has done and owns. Setters change memory only; SaveData writes the file.
// An empty list stands for the empty text of the save, and a per-level list holds level n at index n - 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/Edition.h"
#include "data/enums/ItemType.h"
#include "data/enums/UIGuideType.h"
#include "data/save/JsonStore.h"
#include "data/save/SaveKeys.h"
#include "data/services/SingletonBase.h"
#include "engine/core/Event.h"

namespace brakkovar {

// Gives saved values typed getters and setters over the JSON object of the base class. An accessor
// goes through Read or Write and its SaveKey to that object, and no member here caches a value.
// Getters are not const, since a read may copy a missing or unreadable value from the template
// into the live object. Lists are returned as copies: changing one does nothing until it is passed
// to its setter. Some setters also raise an event or inform another object, so use them rather
// than SetProperty, which skips that.
class PlayerData : public JsonStore, public SingletonBase<PlayerData> {
 public:
  using ItemType = ::brakkovar::ItemType;
  BRAK_NESTED_ENUM(GameMode, WuJin, Level);  // endless, or a level

  template <class T>
  using PlayerDataChangeHandler = typename Event<T>::Handler;

  // Loads during construction, so an accessor finds the live object already filled from the file
  // or from the template.
  PlayerData() { InitData("PlayerData"); }

  // --- Events, with the new count

  Event<int> CoinChangeEvent;
  Event<int> JewelChangeEvent;
  Event<int> MagnetChangeEvent;
  Event<int> MultipleCoinChangeEvent;
  Event<int> StrengthChangeEvent;
  Event<int> ShieldChangeEvent;
  Event<int> FlyBombChangeEvent;
  Event<int> SpeedUpChangeEvent;
  Event<int> EggChangeEvent;
  Event<int> UpdateModelChangeEvent;            // with the hero just unlocked or upgraded
  Event<IntList> DailyMissionStateChangeEvent;  // with the list just stored

  // For a scene change. The magnet, multiple-coin, egg and daily-mission handlers stay.
  void ClearPlayerDataChangeEvent();

  // --- Items

  int GetItemNum(ItemType type);
  void SetItemNum(ItemType type, int num);
  void AddItemNum(ItemType type, int num);
  // The count may go below zero: compare it with the price first.
  void ReduceItemNum(ItemType type, int num);
  // Takes the price, or nothing and returns false when the player is short.
  [[nodiscard]] bool Spend(ItemType type, int price);

  // The same by a member's name or number.
  int GetItemNumByName(std::string_view name) { return GetItemNum(ItemNamed(name)); }
  void SetItemNumByName(std::string_view name, int num) { SetItemNum(ItemNamed(name), num); }
  void AddItemNumByName(std::string_view name, int num) { AddItemNum(ItemNamed(name), num); }
  void ReduceItemNumByName(std::string_view name, int num) { ReduceItemNum(ItemNamed(name), num); }

  // --- Level progress

  int GetSelectedLevel() { return Read(saved::kSelectedLevel); }
  // The play and fail counts below belong to whatever level is selected at the time of the call,
  // so select the level before touching them.
  void SetSelectedLevel(int value) { Write(saved::kSelectedLevel, value); }
  // The highest level that is open.
  int GetCurrentChallengeLevel() { return Read(saved::kCurrentChallengeLevel); }
  void SetCurrentChallengeLevel(int value) { Write(saved::kCurrentChallengeLevel, value); }
  IntList GetLevelStarState() { return Read(saved::kLevelStarState); }
  void SetLevelStarState(const IntList& value) { Write(saved::kLevelStarState, value); }
  // The level counts from 1: level 3 is the entry at index 2. The overload without a level returns
  // the whole list.
  int GetLevelStarState(int level) { return LevelEntry(saved::kLevelStarState, level); }
  void SetLevelStarState(int level, int starNum) { SetLevelEntry(saved::kLevelStarState, level, starNum); }
  std::string GetLevelMissionState();
  bool GetLevelMissionState(int level, int missionId);
  void SetLevelMissionState(const std::vector<std::string>& entries);
  // Adds to the missions that the level has completed.
  void SetLevelMissionState(int level, const IntList& missionIds);
  // These four are about the selected level, and the setters add to its count.
  int GetLevePlayCount() { return LevelEntry(saved::kLevelCount, GetSelectedLevel()); }
  // Takes no number, as each call stands for one more play: a count of 4 becomes 5.
  void SetLevelPlayCount() { AddToSelectedLevel(saved::kLevelCount, 1); }
  int GetEachLevelFailCount() { return LevelEntry(saved::kEachLevelFailCount, GetSelectedLevel()); }
  // The argument is a step and not the new total: 2 stored failures and a count of 1 give 3.
  void SetEachLevelFailCount(int count) { AddToSelectedLevel(saved::kEachLevelFailCount, count); }
  int GetWuJinHighestScroe() { return Read(saved::kWuJinHighestScore); }
  void SetWuJinHighestScroe(int value) { Write(saved::kWuJinHighestScore, value); }
  std::string GetGameMode() { return Read(saved::kGameMode); }
  // Ignores a text that is no name of a GameMode.
  void SetGameMode(std::string_view name);
  // Goes through the name because the save keeps the mode as text; both overloads then share one
  // path and one stored form.
  void SetGameMode(GameMode mode) { SetGameMode(EnumName(mode)); }
  // Compares with the spelling of the enum member, which the setter above passes on as text.
  // Renaming the member means changing this literal too, and saves that hold the old name would no
  // longer match.
  bool IsWuJinGameMode() { return GetGameMode() == "WuJin"; }
  bool GetIsUnlockWuJinState() { return Read(saved::kIsUnlockWuJin); }
  void SetIsUnlockWuJinState(bool value) { Write(saved::kIsUnlockWuJin, value); }
  bool GetNewPlayerState() { return Read(saved::kIsNewPlayer); }
  // Takes no argument because the state goes one way: once false, no setter named for it here
  // makes it true again.
  void SetNewPlayerToFalse() { Write(saved::kIsNewPlayer, false); }

  // --- Heroes

  int GetSelectedModel() { return Read(saved::kSelectedModel); }
  void SetSelectedModel(int value) { Write(saved::kSelectedModel, value); }
  bool GetSelectModelIsTestDrive() { return Read(saved::kSelectModelIsTestDrive); }
  // A key of its own: choosing another hero through SetSelectedModel leaves the flag as it was, so
  // the caller sets both.
  void SetSelectModelIsTestDrive(bool value) { Write(saved::kSelectModelIsTestDrive, value); }
  // One model id for each family.
  IntList GetModelState() { return Read(saved::kModelState); }
  void SetModelState(const IntList& models);
  bool OwnsModelType(int modelType);
  // Unlocks or upgrades a hero.
  void UpdateModelState(int modelId);
  int GetManJiPercent(int heroId);
  void SetManJiPercent(int heroId, int percent);
  void SetIsOldZeltorVersion(bool value) { Write(saved::kIsOldZeltorVersion, value); }
  int GetRandomBoxSkill() { return Read(saved::kRandomBoxSkill); }
  void SetRandomBoxSkill(int value) { Write(saved::kRandomBoxSkill, value); }
  bool GetStartFlySkill() { return Read(saved::kStartFlySkill); }
  void SetStartFlySkill(bool value) { Write(saved::kStartFlySkill, value); }
  bool GetDeadFlySkill() { return Read(saved::kDeadFlySkill); }
  void SetDeadFlySkill(bool value) { Write(saved::kDeadFlySkill, value); }
  bool GetRoleRelaySkill() { return Read(saved::kRoleRelaySkill); }
  void SetRoleRelaySkill(bool value) { Write(saved::kRoleRelaySkill, value); }
  bool GetExtraPowerSkill() { return Read(saved::kExtraPowerSkill); }
  void SetExtraPowerSkill(bool value) { Write(saved::kExtraPowerSkill, value); }

  // --- Tutorial

  // True while the step is still to be shown.
  bool GetUIGuideState(UIGuideType guideType);
  void SetUIGuideToFalse(UIGuideType guideType);
  bool GetIsUIGuideEnd() { return Read(saved::kIsUIGuideEnd); }
  void SetIsUIGuideEndToTrue() { Write(saved::kIsUIGuideEnd, true); }
  bool GetShowRebornGuide() { return Read(saved::kShowRebornGuide); }
  void SetShowRebornGuide(bool value) { Write(saved::kShowRebornGuide, value); }
  bool GetShowShowUpgradeGuide() { return Read(saved::kShowUpgradeGuide); }
  void SetShowUpgradeGuide(bool value) { Write(saved::kShowUpgradeGuide, value); }

  // --- Sound

  bool GetSoundState() { return Read(saved::kSoundState); }
  // The switch and the volume are separate keys, so turning the sound off keeps the volume for
  // when it is turned on again.
  void SetSoundState(bool value) { Write(saved::kSoundState, value); }
  bool GetMusicState() { return Read(saved::kMusicState); }
  void SetMusicState(bool value) { Write(saved::kMusicState, value); }
  float GetSoundVolume() { return Read(saved::kSoundVolume); }
  // Stores the number as given. No range is enforced here, so the caller keeps it within what the
  // playback code accepts.
  void SetSoundVolume(float value) { Write(saved::kSoundVolume, value); }
  float GetMusicVolume() { return Read(saved::kMusicVolume); }
  void SetMusicVolume(float value) { Write(saved::kMusicVolume, value); }

  // --- Offers

  // 1 once permanent double coins are owned.
  int GetForeverDoubleCoin() { return Read(saved::kForeverDoubleCoin); }
  void SetForeverDoubleCoin(int state);
  // The new-player gift.
  bool GetHuiKuiMiniGiftState() { return Read(saved::kHuiKuiMiniGiftState); }
  void SetHuiKuiMiniGiftState(bool value) { Write(saved::kHuiKuiMiniGiftState, value); }
  // The ids of the big reward gifts taken.
  IntList GetHuiKuiBigGiftState() { return Read(saved::kHuiKuiBigGiftState); }
  bool CheckHasGetedHuiKuiBigGiftState(int huiKuiID);
  void SetHuiKuiBigGiftState(int huiKuiID);
  bool GetOneKeyToFullLevelGetedState() { return Read(saved::kOneKeyToFullLevelState); }
  void SetOneKeyToFullLevelGetedState(bool value) { Write(saved::kOneKeyToFullLevelState, value); }
  bool GetZeltBrotherState() { return Read(saved::kZeltBrotherState); }
  void SetZeltBrotherState(bool value) { Write(saved::kZeltBrotherState, value); }
  // The in-race gift of each level.
  IntList GetYizeGiftGetedStateArr() { return Read(saved::kYizeGiftGetedState); }
  // The list holds numbers, and an entry other than 0 counts as taken.
  bool GetYizeGiftGetedState(int level) { return LevelEntry(saved::kYizeGiftGetedState, level) != 0; }
  void SetYizeGiftGetedState(int level, bool state) {
    SetLevelGift(saved::kYizeGiftGetedState, level, state);
  }
  // Resets this list only; the star gifts have their own reset below, and clearing both takes both
  // calls.
  void DeleteLevelGiftState() { ResetLevelGifts(saved::kYizeGiftGetedState); }
  // The star gift of each level.
  IntList GetPassGameGiftGetedStateArr() { return Read(saved::kPassGameGiftGetedState); }
  bool GetPassGameGiftGetedState(int level) { return LevelEntry(saved::kPassGameGiftGetedState, level) != 0; }
  void SetPassGameGiftGetedState(int level, bool state) {
    SetLevelGift(saved::kPassGameGiftGetedState, level, state);
  }
  void DeleteEndLevelGiftState() { ResetLevelGifts(saved::kPassGameGiftGetedState); }
  // Gives each of the two gift lists one more entry if it has none for the level.
  void AddZhiBaoMiZangDataItem(int level);
  // Stored apart from kIsCTypeBag, which GetIsCTypeBagState reads. Setting one leaves the other as
  // it is.
  bool GetCTypeBagState() { return Read(saved::kCTypeBagState); }
  void SetCTypeBagState(bool value) { Write(saved::kCTypeBagState, value); }
  bool GetCommonGiftIsBuy() { return Read(saved::kCommonGiftIsBuy); }
  void SetCommonGiftIsBuy(bool value) { Write(saved::kCommonGiftIsBuy, value); }
  // Written as text whatever way of keeping its key names, since an enum is no JSON scalar.
  PayType GetCommonGiftType() { return Read(saved::kCommonGiftType); }
  void SetCommonGiftType(PayType value) { Write(saved::kCommonGiftType, value); }
  bool GetMonthCardGiftState() { return Read(saved::kMonthCardGiftState); }
  // The month card's flags and its month of purchase are separate keys, and none of their setters
  // updates another. A change that concerns several of them has to set each one.
  void SetMonthCardGiftState(bool value) { Write(saved::kMonthCardGiftState, value); }
  bool GetMonthCardGiftAutoRenewState() { return Read(saved::kMonthCardGiftAutoRenewState); }
  void SetMonthCardGiftAutoRenewState(bool value) { Write(saved::kMonthCardGiftAutoRenewState, value); }
  bool GetMonthCardGiftRewardsState() { return Read(saved::kMonthCardGiftRewardsState); }
  void SetMonthCardGiftRewardsState(bool value) { Write(saved::kMonthCardGiftRewardsState, value); }
  bool GetIsShowedMonthCardGift() { return Read(saved::kIsShowedMonthCardGift); }
  void SetIsShowedMonthCardGift(bool value) { Write(saved::kIsShowedMonthCardGift, value); }
  // The month of the purchase, 1 to 12.
  int GetBuyMonthCardDate() { return Read(saved::kBuyMonthCardDate); }
  void SetBuyMonthCardDate(int value) { Write(saved::kBuyMonthCardDate, value); }
  bool GetRemoveAds() { return Read(saved::kRemoveAds); }
  void SetRemoveAds(bool value) { Write(saved::kRemoveAds, value); }
  bool GetIsGetPlayerLevelGift() { return Read(saved::kIsGetPlayerLevelGift); }
  void SetIsGetPlayerLevelGift(bool value) { Write(saved::kIsGetPlayerLevelGift, value); }
  bool GetFirstOneStar() { return Read(saved::kFirstOneStar); }
  void SetFirstOneStar(bool value) { Write(saved::kFirstOneStar, value); }
  bool GetFirstTwoStar() { return Read(saved::kFirstTwoStar); }
  void SetFirstTwoStar(bool value) { Write(saved::kFirstTwoStar, value); }
  int GetFreeRebornTimes() { return Read(saved::kFreeRebornTimes); }
  void SetFreeRebornTimes(int value) { Write(saved::kFreeRebornTimes, value); }
  void AddFreeRebornTimes();

  // --- Edition

  std::string GetPlatformType() { return Read(saved::kPlatformType); }
  // Takes any text unchecked. If it is neither a member's name nor a number, the next GetPlatform
  // swaps it for the template's text, and GetPlatformType then returns that as well.
  void SetPlatformType(const std::string& value) { Write(saved::kPlatformType, value); }
  std::string GetChannelType() { return Read(saved::kChannelType); }
  void SetChannelType(const std::string& value) { Write(saved::kChannelType, value); }
  std::string GetPayVersionType() { return Read(saved::kPayVersionType); }
  void SetPayVersionType(const std::string& value) { Write(saved::kPayVersionType, value); }
  // The same three as values. The host may have sent a number that is no member.
  PlatformItemType GetPlatform();
  ChannelItemType GetChannel();
  // Reads the live save, while GetTemplatePayVersion reads what the game ships with; the two
  // differ once the live value has been set to something else.
  PayVersionItemType GetPayVersion();
  // The pay version of a new save.
  PayVersionItemType GetTemplatePayVersion() const;
  bool GetPayVersionEnable() { return Read(saved::kPayVersionEnable); }
  void SetPayVersionEnable(bool value) { Write(saved::kPayVersionEnable, value); }
  bool GetIsATypeBagState() { return Read(saved::kIsATypeBag); }
  void SetIsATypeBagState(bool value) { Write(saved::kIsATypeBag, value); }
  bool GetIsBTypeBagState() { return Read(saved::kIsBTypeBag); }
  void SetIsBTypeBagState(bool value) { Write(saved::kIsBTypeBag, value); }
  bool GetIsCTypeBagState() { return Read(saved::kIsCTypeBag); }
  void SetIsCTypeBagState(bool value) { Write(saved::kIsCTypeBag, value); }
  bool GetPlayBreathingEffectState() { return Read(saved::kPlayBreathingEffect); }
  void SetPlayBreathingEffectState(bool value) { Write(saved::kPlayBreathingEffect, value); }
  bool GetPlayFingerGuideState() { return Read(saved::kPlayFingerGuide); }
  void SetPlayFingerGuideState(bool value) { Write(saved::kPlayFingerGuide, value); }

  // --- Dates and time stamps, as Calendar writes them

  std::int64_t GetStrengthRecoverLT() { return Read(saved::kStrengthRecoverLT); }
  void SetStrengthRecoverLT(std::int64_t value) { Write(saved::kStrengthRecoverLT, value); }
  int GetSignInTimes() { return Read(saved::kSignInTimes); }
  void SetSignInTimes(int value) { Write(saved::kSignInTimes, value); }
  // Empty when the save holds null. That is a valid state, so it is not replaced from the template
  // as an unreadable value would be.
  std::optional<std::string> GetLastSignInDate() { return Read(saved::kLastSignInDate); }
  // An empty optional is stored as JSON null and so erases the date.
  void SetLastSignInDate(const std::optional<std::string>& value) { Write(saved::kLastSignInDate, value); }
  std::optional<std::string> GetLastActivityNoticeDate() { return Read(saved::kLastActivityNoticeDate); }
  void SetLastActivityNoticeDate(const std::optional<std::string>& value) {
    Write(saved::kLastActivityNoticeDate, value);
  }
  std::string GetLastSmashDate() { return Read(saved::kLastSmashDate); }
  // Takes the moment of the call, so call it when the thing happens and not when the file is
  // saved. The recovery stamp and the number beside it are other keys and stay as they are.
  void SetLastSmashDate() { WriteNow(saved::kLastSmashDate); }
  std::int64_t GetLastSmashRecoverLT() { return Read(saved::kSmashRecoverTick); }
  void SetLastSmashRecoverLT(std::int64_t value) { Write(saved::kSmashRecoverTick, value); }
  int GetUseSmashTime() { return Read(saved::kUseSmashTime); }
  void SetUseSmashTime(int value) { Write(saved::kUseSmashTime, value); }
  std::string GetLastTurnplateDate() { return Read(saved::kLastTurnplateDate); }
  void SetLastTurnplateDate() { WriteNow(saved::kLastTurnplateDate); }
  std::int64_t GetLastTurnplateRecoverLT() { return Read(saved::kTurnplateRecoverTick); }
  void SetLastTurnplateRecoverLT(std::int64_t value) { Write(saved::kTurnplateRecoverTick, value); }
  int GetUseTurnplateTime() { return Read(saved::kUseTurnplateTime); }
  void SetUseTurnplateTime(int value) { Write(saved::kUseTurnplateTime, value); }

  // --- Achievements

  IntList GetAchievementIds() { return Read(saved::kAchievementIds); }
  // Also hands the ids to the AchievementKeeper, so that it and the save are given the same list.
  void SetAchievementIds(const IntList& ids);
  void SetAchievementIds(int index, int value);
  FloatList GetAchievementCurrentNum() { return Read(saved::kAchievementCurrentNum); }
  // Only stores: unlike the ids and the already-got list, progress is not passed on to the
  // AchievementKeeper.
  void SetAchievementCurrentNum(const FloatList& value) { Write(saved::kAchievementCurrentNum, value); }
  // Parses the whole stored list to give one entry. A loop over many entries is cheaper with one
  // call for the list.
  float GetAchievementCurrentNum(int index) { return EntryAt(GetAchievementCurrentNum(), index); }
  void SetAchievementCurrentNum(int index, float value);
  IntList GetAchievementState() { return Read(saved::kAchievementState); }
  void SetAchievementState(const IntList& value) { Write(saved::kAchievementState, value); }
  int GetAchievementState(int index) { return EntryAt(GetAchievementState(), index); }
  void SetAchievementState(int index, int value);
  IntList GetAchievementAreadyIsGet() { return Read(saved::kAchievementAlreadyIsGet); }
  void SetAchievementAreadyIsGet(const IntList& areadyIsGet);
  int GetAchievementAreadyIsGet(int index) { return EntryAt(GetAchievementAreadyIsGet(), index); }
  void SetAchievementAreadyIsGet(int index, int value);

  // --- Daily missions

  IntList GetDailyMissionCurNum() { return Read(saved::kDailyMissionCurNum); }
  // Ignores a list of fewer than two entries.
  void SetDailyMissionCurNum(const IntList& state);
  // Ends in the list setter above, so its limit holds here too: in a list of one entry even index
  // 0 stays unchanged.
  void SetDailyMissionCurNum(int index, int value);
  IntList GetDailyMissionState() { return Read(saved::kDailyMissionState); }
  // Raises the event on each call, also when the list equals the old one or is empty; unlike the
  // progress list, this one has no lower limit on its length.
  void SetDailyMissionState(const IntList& state);
  int GetDailyMissionState(int index) { return EntryAt(GetDailyMissionState(), index); }
  void SetDailyMissionState(int index, int value);
  IntList GetDailMissionCurMissionId() { return Read(saved::kDailyMissionCurMissionId); }
  // Raises no event. A handler of the daily-mission event that also reads these ids needs them
  // stored first, so set them before the progress and state lists.
  void SetDailyMissionCurMissionId(const IntList& value) { Write(saved::kDailyMissionCurMissionId, value); }
  std::string GetDailyMissionDateTime() { return Read(saved::kDailyMissionDateTime); }
  void SetDailyMissionDateTime(const std::string& value) { Write(saved::kDailyMissionDateTime, value); }

  // --- Activities

  bool GetClearanceRedInit() { return Read(saved::kClearanceRedInit); }
  // Only a flag: storing it neither fills nor clears the three lists below.
  void SetClearanceRedInit(bool value) { Write(saved::kClearanceRedInit, value); }
  IntList GetClearanceRedIds() { return Read(saved::kClearanceRedIds); }
  void SetClearanceRedIds(const IntList& value) { Write(saved::kClearanceRedIds, value); }
  IntList GetClearanceRedState() { return Read(saved::kClearanceRedState); }
  // The ids, the states and the already-got list are stored one by one, and these setters do not
  // keep their lengths equal. An index used across them needs an entry in all three.
  void SetClearanceRedState(const IntList& value) { Write(saved::kClearanceRedState, value); }
  // Passes its own name so that a bad index is logged as an error with that name, not as the
  // general warning. Index 5 in a list of 3 logs it and gives 0, which a caller cannot tell from a
  // stored 0.
  int GetClearanceRedState(int index) {
    return EntryAt(GetClearanceRedState(), index, "GetClearanceRedState");
  }
  void SetClearanceRedState(int index, int value);
  IntList GetClearanceRedAlreadyIsGet() { return Read(saved::kClearanceRedAlreadyIsGet); }
  void SetClearanceRedAlreadyIsGet(const IntList& value) { Write(saved::kClearanceRedAlreadyIsGet, value); }
  int GetClearanceRedAlreadyIsGet(int index) {
    return EntryAt(GetClearanceRedAlreadyIsGet(), index, "GetClearanceRedAlreadyIsGet");
  }
  void SetClearanceRedAlreadyIsGet(int index, int value);
  bool GetLuckyNumbersOneState() { return Read(saved::kLuckyNumbersOneState); }
  void SetLuckyNumbersOneState(bool value) { Write(saved::kLuckyNumbersOneState, value); }
  bool GetLuckyNumbersSixState() { return Read(saved::kLuckyNumbersSixState); }
  void SetLuckyNumbersSixState(bool value) { Write(saved::kLuckyNumbersSixState, value); }
  bool GetLuckyNumbersEightState() { return Read(saved::kLuckyNumbersEightState); }
  void SetLuckyNumbersEightState(bool value) { Write(saved::kLuckyNumbersEightState, value); }
  // A key of its own, not worked out from the three flags above; setting those does not change it.
  bool GetLuckyNumbersOneSixEightState() { return Read(saved::kLuckyNumbersOneSixEightState); }
  void SetLuckyNumbersOneSixEightState(bool value) { Write(saved::kLuckyNumbersOneSixEightState, value); }
  bool GetGamePlayingActivityInit() { return Read(saved::kGamePlayingActivityInit); }
  void SetGamePlayingActivityInit(bool value) { Write(saved::kGamePlayingActivityInit, value); }
  int GetGamePlayingActivityScore() { return Read(saved::kGamePlayingActivityScore); }
  void SetGamePlayingActivityScore(int value) { Write(saved::kGamePlayingActivityScore, value); }
  int GetGamePlayingActivityStage() { return Read(saved::kGamePlayingActivityStage); }
  void SetGamePlayingActivityStage(int value) { Write(saved::kGamePlayingActivityStage, value); }
  bool GetGamePlayingActivityAchievie() { return Read(saved::kGamePlayingActivityAchievie); }
  void SetGamePlayingActivityAchievie(bool value) { Write(saved::kGamePlayingActivityAchievie, value); }
  bool GetGamePlayingActivityAllAchievie() { return Read(saved::kGamePlayingActivityAllAchievie); }
  void SetGamePlayingActivityAllAchievie(bool value) { Write(saved::kGamePlayingActivityAllAchievie, value); }
  // Phone credit: won and not yet paid out, and won in all.
  float GetHuaFeiAmount() { return Read(saved::kHuaFeiAmount); }
  // Both setters replace the amount. With 2 waiting and 10 in all, a win of 1 means storing 3 here
  // and 11 in the total, while a payout lowers only this one.
  void SetHuaFeiAmount(float value) { Write(saved::kHuaFeiAmount, value); }
  float GetHistoricHuaFeiAmount() { return Read(saved::kHistoricHuaFeiAmount); }
  void SetHistoricHuaFeiAmount(float value) { Write(saved::kHistoricHuaFeiAmount, value); }
  std::string GetPhoneNumber() { return Read(saved::kPhoneNumber); }
  void SetPhoneNumber(const std::string& value) { Write(saved::kPhoneNumber, value); }

 private:
  // The body is in the source file, which instantiates the types in use. An accessor with a key of
  // a new type compiles but does not link until that type is added there. A value that cannot be
  // read is replaced from the template, and if that one cannot be read either, the call throws.
  template <class T>
  T Read(const SaveKey<T>& key);
  // T is deduced from the key and the value alike, so the two must match exactly: an int passed
  // for a float key does not compile. For the same reason the text setters take a std::string and
  // not a view.
  template <class T>
  void Write(const SaveKey<T>& key, const T& value);
  // For keys typed as text only, since the stamp is stored as Calendar formats it.
  void WriteNow(const SaveKey<std::string>& key);

  static ItemType ItemNamed(std::string_view name);
  const Event<int>* ChangeEventOf(ItemType type) const;

  // Takes a level, counted from 1, where EntryAt takes an index, counted from 0. Mixing them up
  // reads a neighbour's entry.
  int LevelEntry(const SaveKey<IntList>& key, int level);
  void SetLevelEntry(const SaveKey<IntList>& key, int level, int value);
  void AddToSelectedLevel(const SaveKey<IntList>& key, int count);
  void SetLevelGift(const SaveKey<IntList>& key, int level, bool state);
  void ResetLevelGifts(const SaveKey<IntList>& key);

  // 0 and a line in the log for an index outside the list.
  template <class T>
  static T EntryAt(const std::vector<T>& list, int index, std::string_view accessor = {}) {
    // T{} is 0 for the int and float lists used here. The check comes first, as the bracket access
    // does none of its own.
    return IsIndex(index, list.size(), accessor) ? list[index] : T{};
  }
  // False and the same line for an index outside the list.
  template <class T>
  static bool ReplaceAt(std::vector<T>& list, int index, T value, std::string_view accessor = {});
  // The index stays signed so that a negative one can be seen and refused before the comparison
  // with the unsigned size.
  static bool IsIndex(int index, std::size_t size, std::string_view accessor);
};

}  // namespace brakkovar
