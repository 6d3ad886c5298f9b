/*
 * Counts the visits to three screens and decides which offer, if any, opens on each. A setter
 * stores the new count and then asks AutoGiftCheck, which passes an offer only if the tutorial is
 * over, nothing rules the offer out, its level and day limits are met, and the visit number fits
 * its interval. The counters and the open levels share one state, created at the first question.
 * Foresight uses the same rules with the next visit number and leaves the counters alone.
 */
#include "offers/AutoGiftChecker.h"

#include <algorithm>

#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "data/tables/ModelData.h"
#include "menus/CharacterDetailControllor.h"
#include "menus/heroes/OneKeyToFullLevelControllor.h"
#include "offers/GiftPackageControllor.h"
#include "offers/PayJsonData.h"

namespace brakkovar {
namespace {

using Gift = AutomaticGiftName;

constexpr int kLastSignInDay = 7;

PayJsonData& Gifts() {
  return PayJsonData::Instance();
}

struct State {
  // Read once: a later change of the configuration does not move them.
  const int OpenZirozAveGiftLevel = Gifts().GetMinLevelToShow(PayType::ZirozAveGift);
  const int OpenDoubleCoinLevel = Gifts().GetMinLevelToShow(PayType::MultiCoin);
  const int OpenOneKeyToFullLevel = Gifts().GetMinLevelToShow(PayType::OneKey2FullLV);
  const int OpenZeltJiaZhuLevel = Gifts().GetMinLevelToShow(PayType::CharactersGift);
  const int OpenNewPlayerGiftLevel = Gifts().GetMinLevelToShow(PayType::NewPlayerGift);

  int iEnterMainInterfaceTimes = 0;
  int iEnterLevelSelectTimes = 0;
  int iEnterModelUpgradeTimes = 0;
};

State& Memory() {
  return Forever<State>();
}

int Level() {
  return PlayerData::Instance().GetCurrentChallengeLevel();
}

// Links each offer to the pay entry that holds its switches, limits and interval. The default
// stands for DoubleCoin, the one gift without a case of its own.
PayType EntryOf(Gift gift) {
  switch (gift) {
    case Gift::OneKeyToFullLevel:
      return PayType::OneKey2FullLV;
    case Gift::HuiKuiBigGift:
      return PayType::ZirozAveGift;
    case Gift::ZeltJiaZhu:
      return PayType::CharactersGift;
    case Gift::ZeltZhaohuan:
      return PayType::ZeltZhaohuan;
    case Gift::NewPlayerGift:
      return PayType::NewPlayerGift;
    default:
      return PayType::MultiCoin;
  }
}

// Compares the current challenge level with the stored open levels. ZeltZhaohuan has none stored
// and passes here; bIsRandomModel checks its level instead.
bool HasReachedOpenLevel(Gift gift) {
  switch (gift) {
    case Gift::DoubleCoin:
      return Level() >= Memory().OpenDoubleCoinLevel;
    case Gift::OneKeyToFullLevel:
      return Level() >= Memory().OpenOneKeyToFullLevel;
    case Gift::HuiKuiBigGift:
      return Level() >= Memory().OpenZirozAveGiftLevel;
    case Gift::ZeltJiaZhu:
      return Level() >= Memory().OpenZeltJiaZhuLevel;
    case Gift::NewPlayerGift:
      return Level() >= Memory().OpenNewPlayerGiftLevel;
    default:
      return true;
  }
}

// Taken already, switched off, or in the way of something else.
bool IsRuledOut(Gift gift) {
  PlayerData& save = PlayerData::Instance();
  const PayType entry = EntryOf(gift);
  switch (gift) {
    case Gift::DoubleCoin:
      return save.GetUIGuideState(UIGuideType::LeftRoleGuide) || save.GetForeverDoubleCoin() == 1;
    case Gift::OneKeyToFullLevel:
      return !Gifts().GetIsActivedState(entry) || save.GetOneKeyToFullLevelGetedState();
    case Gift::HuiKuiBigGift:
      return !Gifts().GetIsActivedState(entry) ||
             save.CheckHasGetedHuiKuiBigGiftState(Gifts().GetGiftID(entry));
    case Gift::ZeltJiaZhu:
      // Stays away while the lock tip is the module to show, and once every hero type is owned.
      return GlobalConst::ShowModuleType == UISceneModuleType::LockTip ||
             AutoGiftChecker::CheckGetedAllZeltorState();
    case Gift::NewPlayerGift:
      return save.GetUIGuideState(UIGuideType::LeftRoleGuide) || save.GetHuiKuiMiniGiftState();
    default:
      return false;
  }
}

bool IsTooEarlyFor(Gift gift) {
  // The open level holds an offer back only while its level limit is switched on.
  return Gifts().GetLevelLimitActiveState(EntryOf(gift)) && !HasReachedOpenLevel(gift);
}

bool IsWrongDayForBigGift() {
  // With the date limit off, no day is wrong.
  return Gifts().GetDateLimitActiveState(PayType::ZirozAveGift) &&
         !AutoGiftChecker::DateLimitedCheck(PayType::ZirozAveGift);
}

// Here the open level counts even while the offer's level limit is off.
bool IsDue(Gift gift, int visit) {
  return HasReachedOpenLevel(gift) && AutoGiftChecker::AutoGiftCheck(gift, visit);
}

}  // namespace

bool AutoGiftChecker::IsNoAutoGiftVer() {
  Memory();  // the first question fixes the open levels, whatever its answer
  // The test track has no edition, and no dialogs to open.
  const Ref<PlatformSetting> edition = PlatformSetting::Instance();
  // A missing edition answers true before the pointer is used, so callers that ask this first may
  // use the edition afterwards.
  return !edition || edition->IsNoAotuGiftVer();
}

// --- Visits

int AutoGiftChecker::iEnterMainInterfaceTimes() {
  return Memory().iEnterMainInterfaceTimes;
}

void AutoGiftChecker::SetEnterMainInterfaceTimes(int times) {
  // The visit goes uncounted only when neither offer of this screen is in reach: the family gift
  // by level and the big gift by day.
  if (IsNoAutoGiftVer() || (IsTooEarlyFor(Gift::ZeltJiaZhu) && IsWrongDayForBigGift())) return;
  Memory().iEnterMainInterfaceTimes = times;
  // The family gift goes first, and the big gift gets its turn only if that one stays shut, so one
  // visit opens at most one of them.
  if (AutoGiftCheck(Gift::ZeltJiaZhu, times)) {
    Dialogs().ShowModule(UISceneModuleType::ZeltorFamily);
  } else if (AutoGiftCheck(Gift::HuiKuiBigGift, times)) {
    GiftPackageControllor::Instance()->Show(PayType::ZirozAveGift);
  }
}

int AutoGiftChecker::iEnterLevelSelectTimes() {
  return Memory().iEnterLevelSelectTimes;
}

void AutoGiftChecker::SetEnterLevelSelectTimes(int times) {
  if (IsNoAutoGiftVer()) return;
  // Stored before the level check, so visits made below the open level count towards the interval.
  Memory().iEnterLevelSelectTimes = times;
  if (!HasReachedOpenLevel(Gift::NewPlayerGift)) return;
  if (AutoGiftCheck(Gift::NewPlayerGift, times)) {
    Dialogs().ShowModule(UISceneModuleType::NewPlayerGift);
  } else if (IsDue(Gift::DoubleCoin, times)) {
    Dialogs().ShowModule(UISceneModuleType::DoubleCoin);
  }
}

int AutoGiftChecker::iEnterModelUpgradeTimes() {
  return Memory().iEnterModelUpgradeTimes;
}

void AutoGiftChecker::SetEnterModelUpgradeTimes(int times) {
  // Here the level check comes before the store, so the count starts only once the open level is
  // reached.
  if (IsNoAutoGiftVer() || !HasReachedOpenLevel(Gift::OneKeyToFullLevel)) return;
  Memory().iEnterModelUpgradeTimes = times;
  if (!AutoGiftCheck(Gift::OneKeyToFullLevel, times)) return;
  // The dialog needs the hero on display before it opens.
  OneKeyToFullLevelControllor::Instance()->InitData(CharacterDetailControllor::Instance()->iCurModelId);
  Dialogs().ShowModule(UISceneModuleType::OneKeyToFullLevel);
}

// --- Rules

bool AutoGiftChecker::AutoGiftCheck(AutomaticGiftName giftName, int curTimes) {
  if (IsNoAutoGiftVer() || !PlayerData::Instance().GetIsUIGuideEnd()) return false;
  if (IsRuledOut(giftName) || IsTooEarlyFor(giftName)) return false;
  if (giftName == Gift::HuiKuiBigGift && IsWrongDayForBigGift()) return false;

  const PayType entry = EntryOf(giftName);
  // An offer with both limits switched off does not open by itself, whatever its interval says.
  const bool isAutomatic = Gifts().GetLevelLimitActiveState(entry) || Gifts().GetDateLimitActiveState(entry);
  return isAutomatic && AutoGiftCheck(Gifts().GetParameterA(entry), curTimes);
}

bool AutoGiftChecker::AutoGiftCheck(int a, int curTimes) {
  // The first two cases cannot use the remainder: dividing by 0 is undefined, and a remainder by 1
  // is 0 on every visit. With a = 3, visits 1, 4 and 7 pass.
  if (a == 0) return curTimes == 1;
  if (a == 1) return curTimes != 1;
  return curTimes % a == 1;
}

bool AutoGiftChecker::ForeseeAutoGiftCheck(AutomaticGiftName giftName) {
  switch (giftName) {
    case Gift::DoubleCoin:
    case Gift::NewPlayerGift:
      // Asks about the count after the next visit: with 3 visits made and an interval of 3, visit
      // 4 gives 4 % 3 == 1 and passes.
      return IsDue(giftName, iEnterLevelSelectTimes() + 1);
    case Gift::OneKeyToFullLevel:
      return IsDue(giftName, iEnterModelUpgradeTimes() + 1);
    case Gift::HuiKuiBigGift:
      return IsDue(giftName, iEnterMainInterfaceTimes() + 1);
    default:
      return AutoGiftCheck(giftName, 0);
  }
}

bool AutoGiftChecker::DateLimitedCheck(PayType /*payType*/) {
  if (IsNoAutoGiftVer()) return false;
  // Sign-ins beyond the seventh count as day 7, so a player with 12 of them matches if 7 is
  // listed.
  const int day = std::min(PlayerData::Instance().GetSignInTimes(), kLastSignInDay);
  return std::ranges::count(Gifts().GetSignInDaysToShow(PayType::ZirozAveGift), day) > 0;
}

bool AutoGiftChecker::bIsRandomModel() {
  // Reads the minimum level afresh each time, unlike the open levels kept in the shared state.
  const bool isTooEarly = Gifts().GetLevelLimitActiveState(PayType::ZeltZhaohuan) &&
                          Level() < Gifts().GetMinLevelToShow(PayType::ZeltZhaohuan);
  return !isTooEarly && AutoGiftCheck(Gift::ZeltZhaohuan, iEnterMainInterfaceTimes() + 1);
}

bool AutoGiftChecker::CTypeGiftBagEnabled() {
  // The version check comes first because it also covers a missing edition, which the next call
  // would dereference.
  return !IsNoAutoGiftVer() && PlatformSetting::Instance()->IsCTypeBag() &&
         !PlayerData::Instance().GetCTypeBagState();
}

int AutoGiftChecker::MaxModelLevelOpenOneKeyToFull() {
  return Gifts().GetMaxRoleLevelToShow(PayType::OneKey2FullLV);
}

bool AutoGiftChecker::CheckGetedAllZeltorState() {
  // Types run from 1 up to and including the count. The first one not owned settles the answer,
  // and an empty table counts as all owned.
  for (int type = 1; type <= ModelData::Instance().GetUseModelDataCount(); ++type) {
    if (!PlayerData::Instance().OwnsModelType(type)) return false;
  }
  return true;
}

}  // namespace brakkovar
