// The keys of the save, each with its type and the way that it is kept in the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/PayType.h"
#include "data/save/JsonStore.h"

namespace brakkovar {

using IntList = std::vector<int>;
using FloatList = std::vector<float>;
using MissionLists = std::vector<IntList>;  // "1*2|3": the mission ids of each level

// Part of the file format: another choice for a key changes what is written or accepted, so an
// entry in an existing save may no longer read back.
enum class Kept {
  Strict,   // a JSON value of the key's own kind
  Lenient,  // written like Strict, but read from whatever has the right text form
  AsText,   // written as text too; lists are joined by '|'
};

// Ties a place in the save to its C++ type, so that reads and writes of one key agree on both.
template <class T>
struct SaveKey {
  // One name is an entry at the top of the save; two names, as in PlayerSkill and RandomBox, are a
  // group and an entry inside it.
  JsonPath path;
  Kept kept = Kept::Strict;
};

namespace saved {

// Groups whose sub-keys are made from an ItemType, a UIGuideType and a hero id.
inline constexpr std::string_view kItemGroup = "Item";
// The sub-key is the enumerator's name, so renaming a UIGuideType cuts it off from the flag
// already saved. A step can be due only while its flag is true.
inline constexpr std::string_view kUIGuideGroup = "UIGuide";
// The sub-key is the hero id in decimal: hero 3 is kept under "3".
inline constexpr std::string_view kManJiPercentGroup = "ManJiPercent";

// Level progress
inline constexpr SaveKey<int> kSelectedLevel{{"SelectedLevel"}};
// GlobalConst compares this level with fixed numbers to decide which guide is due.
inline constexpr SaveKey<int> kCurrentChallengeLevel{{"CurrentChallengeLevel"}};
inline constexpr SaveKey<IntList> kLevelStarState{{"LevelStarState"}, Kept::AsText};
// In "1*2|3" level 1 has missions 1 and 2, and level 2 has mission 3. PlayerData also reads and
// writes this path as plain text, so both ways must keep to the same form.
inline constexpr SaveKey<MissionLists> kLevelMissionState{{"LevelMissionState"}, Kept::AsText};
inline constexpr SaveKey<IntList> kLevelCount{{"LevelCount"}, Kept::AsText};
inline constexpr SaveKey<IntList> kEachLevelFailCount{{"EachLevelFailCount"}, Kept::AsText};
inline constexpr SaveKey<int> kWuJinHighestScore{{"WuJinHighestScore"}};
// Holds the mode's name as a string. SetGameMode checks the name before writing; the key itself
// accepts any text.
inline constexpr SaveKey<std::string> kGameMode{{"GameMode"}, Kept::Lenient};
inline constexpr SaveKey<bool> kIsUnlockWuJin{{"IsUnlockWuJin"}, Kept::Lenient};
inline constexpr SaveKey<bool> kIsNewPlayer{{"IsNewPlayer"}};

// Heroes
inline constexpr SaveKey<int> kSelectedModel{{"SelectedModel"}};
inline constexpr SaveKey<bool> kSelectModelIsTestDrive{{"SelectModelIsTestDrive"}};
// Model ids, of which UpdateModelState keeps one per model type. The id tells the hero's level
// too, so an upgrade changes the id in this list.
inline constexpr SaveKey<IntList> kModelState{{"ModelState"}, Kept::AsText};
inline constexpr SaveKey<bool> kIsOldZeltorVersion{{"IsOldZeltorVersion"}};
inline constexpr SaveKey<int> kRandomBoxSkill{{"PlayerSkill", "RandomBox"}};
// The skills share a group, so each needs a second name of its own; two keys with equal paths
// would overwrite each other.
inline constexpr SaveKey<bool> kStartFlySkill{{"PlayerSkill", "StartFly"}};
inline constexpr SaveKey<bool> kDeadFlySkill{{"PlayerSkill", "DeadFly"}};
inline constexpr SaveKey<bool> kRoleRelaySkill{{"PlayerSkill", "RoleRelay"}};
inline constexpr SaveKey<bool> kExtraPowerSkill{{"PlayerSkill", "ExtraPower"}};

// Tutorial
inline constexpr SaveKey<bool> kIsUIGuideEnd{{"IsUIGuideEnd"}};
inline constexpr SaveKey<bool> kShowRebornGuide{{"ShowRebornGuide"}};
inline constexpr SaveKey<bool> kShowUpgradeGuide{{"ShowUpgradeGuide"}};

// Sound
inline constexpr SaveKey<bool> kSoundState{{"SoundState"}, Kept::Lenient};
inline constexpr SaveKey<bool> kMusicState{{"MusicState"}, Kept::Lenient};
// Stored apart from the switches, so a volume of 0 and a sound turned off remain different states.
inline constexpr SaveKey<float> kSoundVolume{{"SoundVolume"}, Kept::Lenient};
inline constexpr SaveKey<float> kMusicVolume{{"MusicVolume"}, Kept::Lenient};

// Offers
inline constexpr SaveKey<int> kForeverDoubleCoin{{"ForeverDoubleCoin"}, Kept::Lenient};
inline constexpr SaveKey<bool> kHuiKuiMiniGiftState{{"HuiKuiMiniGiftState"}};
// A list of gift ids, not a flag per level: an id that is missing has not been taken.
inline constexpr SaveKey<IntList> kHuiKuiBigGiftState{{"HuiKuiBigGiftState"}, Kept::AsText};
inline constexpr SaveKey<bool> kOneKeyToFullLevelState{{"OneKeyToFullLevelState"}};
inline constexpr SaveKey<bool> kZeltBrotherState{{"ZeltBrotherState"}};
// One number per level, 0 or 1 as SetLevelGift writes it: "0|1|0" sets level 2 alone.
inline constexpr SaveKey<IntList> kYizeGiftGetedState{{"YizeGiftGetedState"}, Kept::AsText};
// AddZhiBaoMiZangDataItem pads this list and the one above in the same call.
inline constexpr SaveKey<IntList> kPassGameGiftGetedState{{"PassGameGiftGetedState"}, Kept::AsText};
inline constexpr SaveKey<bool> kCTypeBagState{{"CTypeBagState"}, Kept::Lenient};
inline constexpr SaveKey<bool> kCommonGiftIsBuy{{"CommonGift", "IsBuy"}};
// The way of keeping is chosen for each key, not for the group: this one is text, while its
// neighbour IsBuy is a JSON value.
inline constexpr SaveKey<PayType> kCommonGiftType{{"CommonGift", "GiftType"}, Kept::AsText};
inline constexpr SaveKey<bool> kMonthCardGiftState{{"MonthCardGiftState"}};
inline constexpr SaveKey<bool> kMonthCardGiftAutoRenewState{{"MonthCardGiftAutoRenewState"}};
inline constexpr SaveKey<bool> kMonthCardGiftRewardsState{{"MonthCardGiftRewardsState"}};
inline constexpr SaveKey<bool> kIsShowedMonthCardGift{{"IsShowedMonthCardGift"}, Kept::Lenient};
// A number, unlike the sign-in and notice dates below, which are strings; the two forms cannot be
// compared directly.
inline constexpr SaveKey<int> kBuyMonthCardDate{{"BuyMonthCardDate"}};
inline constexpr SaveKey<bool> kRemoveAds{{"RemoveAds"}, Kept::Lenient};
// This flag and the two star flags below are written as text, while the other flags here are
// written as JSON booleans. A Strict read would not match what the file holds.
inline constexpr SaveKey<bool> kIsGetPlayerLevelGift{{"IsGetPlayerLevelGift"}, Kept::AsText};
inline constexpr SaveKey<bool> kFirstOneStar{{"FirstOneStar"}, Kept::AsText};
inline constexpr SaveKey<bool> kFirstTwoStar{{"FirstTwoStar"}, Kept::AsText};
inline constexpr SaveKey<int> kFreeRebornTimes{{"FreeRebornTimes"}};

// Edition
inline constexpr SaveKey<std::string> kPlatformType{{"PlatformType"}, Kept::Lenient};
inline constexpr SaveKey<std::string> kChannelType{{"ChannelType"}, Kept::Lenient};
// A plain string, not an enum like kCommonGiftType, so an unknown name is not ruled out by the
// key's type.
inline constexpr SaveKey<std::string> kPayVersionType{{"PayVersionType"}, Kept::Lenient};
inline constexpr SaveKey<bool> kPayVersionEnable{{"PayVersionEnable"}};
// The three bag flags are separate entries; the format does not stop two of them from being true
// together.
inline constexpr SaveKey<bool> kIsATypeBag{{"IsATypeBag"}, Kept::Lenient};
inline constexpr SaveKey<bool> kIsBTypeBag{{"IsBTypeBag"}, Kept::Lenient};
inline constexpr SaveKey<bool> kIsCTypeBag{{"IsCTypeBag"}, Kept::Lenient};
inline constexpr SaveKey<bool> kPlayBreathingEffect{{"PlayBreathingEffect"}, Kept::Lenient};
inline constexpr SaveKey<bool> kPlayFingerGuide{{"PlayFingerGuide"}, Kept::Lenient};

// Dates and time stamps, as Calendar writes them
inline constexpr SaveKey<std::int64_t> kStrengthRecoverLT{{"StrengthRecoverLT"}, Kept::AsText};
inline constexpr SaveKey<int> kSignInTimes{{"SignInTimes"}};
// The optional can tell having no date from having an empty one, which the plain string of
// kLastSmashDate cannot.
inline constexpr SaveKey<std::optional<std::string>> kLastSignInDate{{"LastSignInDate"}};
inline constexpr SaveKey<std::optional<std::string>> kLastActivityNoticeDate{{"LastActivityNoticeDate"}};
inline constexpr SaveKey<std::string> kLastSmashDate{{"LastSmashDate"}, Kept::Lenient};
// Text keeps every digit of a 64-bit value, while a JSON number read as a double is exact only up
// to 9'007'199'254'740'992.
inline constexpr SaveKey<std::int64_t> kSmashRecoverTick{{"SmashRecoverTick"}, Kept::AsText};
inline constexpr SaveKey<int> kUseSmashTime{{"UseSmashTime"}, Kept::Lenient};
inline constexpr SaveKey<std::string> kLastTurnplateDate{{"LastTurnplateDate"}, Kept::Lenient};
inline constexpr SaveKey<std::int64_t> kTurnplateRecoverTick{{"TurnplateRecoverTick"}, Kept::AsText};
inline constexpr SaveKey<int> kUseTurnplateTime{{"UseTurnplateTime"}, Kept::Lenient};

// Achievements
inline constexpr SaveKey<IntList> kAchievementIds{{"Achievement", "Ids"}, Kept::AsText};
// Fractions are possible here, unlike in the daily missions' CurNum. The achievement lists are
// separate entries, so the format does not hold their lengths equal.
inline constexpr SaveKey<FloatList> kAchievementCurrentNum{{"Achievement", "CurrentNum"}, Kept::AsText};
inline constexpr SaveKey<IntList> kAchievementState{{"Achievement", "State"}, Kept::AsText};
inline constexpr SaveKey<IntList> kAchievementAlreadyIsGet{{"Achievement", "AlreadyIsGet"}, Kept::AsText};

// Daily missions
inline constexpr SaveKey<IntList> kDailyMissionCurNum{{"DailyMission", "CurNum"}, Kept::AsText};
inline constexpr SaveKey<IntList> kDailyMissionState{{"DailyMission", "State"}, Kept::AsText};
inline constexpr SaveKey<IntList> kDailyMissionCurMissionId{{"DailyMission", "CurMissionId"}, Kept::AsText};
inline constexpr SaveKey<std::string> kDailyMissionDateTime{{"DailyMission", "DateTime"}, Kept::Lenient};

// Activities
inline constexpr SaveKey<bool> kClearanceRedInit{{"ClearanceRedPaper", "IsInit"}};
// Ids, State and AlreadyIsGet are also names in the Achievement group; only the group name keeps
// the entries apart.
inline constexpr SaveKey<IntList> kClearanceRedIds{{"ClearanceRedPaper", "Ids"}, Kept::AsText};
inline constexpr SaveKey<IntList> kClearanceRedState{{"ClearanceRedPaper", "State"}, Kept::AsText};
inline constexpr SaveKey<IntList> kClearanceRedAlreadyIsGet{{"ClearanceRedPaper", "AlreadyIsGet"},
                                                            Kept::AsText};
inline constexpr SaveKey<bool> kLuckyNumbersOneState{{"LuckyNumbersActivity", "NumberOneState"}};
inline constexpr SaveKey<bool> kLuckyNumbersSixState{{"LuckyNumbersActivity", "NumberSixState"}};
inline constexpr SaveKey<bool> kLuckyNumbersEightState{{"LuckyNumbersActivity", "NumberEightState"}};
// An entry of its own, not worked out from the three flags above, so setting those does not change
// it.
inline constexpr SaveKey<bool> kLuckyNumbersOneSixEightState{
    {"LuckyNumbersActivity", "NumberOneSixEightState"}};
inline constexpr SaveKey<bool> kGamePlayingActivityInit{{"GamePlayingActivity", "Init"}};
inline constexpr SaveKey<int> kGamePlayingActivityScore{{"GamePlayingActivity", "Score"}};
inline constexpr SaveKey<int> kGamePlayingActivityStage{{"GamePlayingActivity", "Stage"}};
// The quoted spelling is what saves contain; another spelling would name a new entry and leave the
// old value behind.
inline constexpr SaveKey<bool> kGamePlayingActivityAchievie{{"GamePlayingActivity", "Achievie"}};
inline constexpr SaveKey<bool> kGamePlayingActivityAllAchievie{{"GamePlayingActivity", "AllAchievie"}};
inline constexpr SaveKey<float> kHuaFeiAmount{{"HuaFeiAmount"}, Kept::Lenient};
inline constexpr SaveKey<float> kHistoricHuaFeiAmount{{"HistoricHuaFeiAmount"}, Kept::Lenient};
// Being a string, it keeps leading zeros and a plus sign, which a number would lose.
inline constexpr SaveKey<std::string> kPhoneNumber{{"PhoneNumber"}, Kept::Lenient};

}  // namespace saved

}  // namespace brakkovar
