/*
 * Walks through the offers over the briefing, one step per method. A step either opens one dialog
 * and stops, or falls through to the next step at once. After a dialog has opened, the chain moves
 * on only when the matching Resume method or Finish is called.
 */
#include "offers/BriefingOffers.h"

#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "offers/AutoGiftChecker.h"
#include "ui/guide/UIGuideControllor.h"

namespace brakkovar {
namespace {

using Module = UISceneModuleType;

bool IsMonthCardOnSale() {
  PlayerData& save = PlayerData::Instance();
  return !save.GetMonthCardGiftState() && save.GetIsShowedMonthCardGift() &&
         PlatformSetting::Instance()->platformType == PlatformItemType::Sarkin &&
         !AutoGiftChecker::IsNoAutoGiftVer();
}

}  // namespace

void BriefingOffers::Begin() {
  PlayerData& save = PlayerData::Instance();
  // Rewards still waiting on an owned month card come before any sale.
  if (save.GetMonthCardGiftState() && !save.GetMonthCardGiftRewardsState()) {
    Dialogs().ShowModule(Module::MonthCardGiftReward);
  } else if (IsMonthCardOnSale()) {
    Dialogs().ShowModule(Module::MonthCardGift);
  } else {
    ResumeAfterMonthCard();
  }
}

void BriefingOffers::ResumeAfterMonthCard() {
  // At most one of these two packs opens in this step, and the starter pack has precedence.
  if (PlatformSetting::CurrentPayVersion() == PayVersionItemType::ZirozAve &&
      !PlayerData::Instance().GetHuiKuiMiniGiftState()) {
    Dialogs().ShowModule(Module::NewPlayerGift);
  } else if (AutoGiftChecker::CTypeGiftBagEnabled()) {
    Dialogs().ShowModule(Module::DiscountGift);
  } else {
    ResumeAfterDiscount();
  }
}

void BriefingOffers::ResumeAfterDiscount() {
  if (PlatformSetting::Instance()->IsOpenCommonGiftType() && !PlayerData::Instance().GetCommonGiftIsBuy()) {
    Dialogs().ShowModule(Module::CommonGift);
  } else {
    Finish();
  }
}

void BriefingOffers::Finish() {
  // Some of these offers also open from the map, where the step would have no button to point at.
  if (Dialogs().CurBoxType() != Module::LevelInfo) return;
  // Reached directly when no offer is due, so the tutorial step does not depend on a dialog having
  // opened.
  if (GlobalConst::StartGameGuideEnabled()) UIGuideControllor::Instance()->Show(UIGuideType::LevelInfoGuide);
}

}  // namespace brakkovar
