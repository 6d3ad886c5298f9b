/*
 * Sells the month card and pays out its monthly jewels. Buying and collecting both go through
 * SettleThisMonth, so a purchase counts as this month's collection. Either dialog, when it closes
 * over the level briefing, lets the briefing go on.
 */
#include "offers/dialogs/MonthCard.h"

#include "data/save/PlayerData.h"
#include "engine/platform/Calendar.h"
#include "menus/MainInterfaceControllor.h"
#include "offers/BriefingOffers.h"

namespace brakkovar {
namespace {

// Both dialogs name this number in their texts.
constexpr int kMonthlyJewels = 400;

void SettleThisMonth() {
  PlayerData::Instance().SetMonthCardGiftRewardsState(true);
  PlayerData::Instance().SetBuyMonthCardDate(Calendar::Now().Month());
}

void ResumeBriefingUnder(const UIBoxBase& dialog) {
  if (dialog.preBoxType == UISceneModuleType::LevelInfo) BriefingOffers::ResumeAfterMonthCard();
}

}  // namespace

BRAK_COMPONENT(MonthCardGiftControllor);
BRAK_COMPONENT(MonthCardGiftRewardControllor);

void MonthCardGiftControllor::Describe(Fields& fields) {
  OfferBox::Describe(fields);
  BRAK_ACTIONS(fields, GetOnClick);
}

void MonthCardGiftControllor::Grant() {
  PlayerData::Instance().SetMonthCardGiftState(true);
  PlayerData::Instance().SetMonthCardGiftAutoRenewState(true);
  SettleThisMonth();
  MainInterfaceControllor::Instance()->ShowMonthCardOwned(true);
  OfferBox::Grant();
}

void MonthCardGiftControllor::Hide() {
  // The dialog is hidden first, so that whatever the briefing does next does not find it still
  // open.
  OfferBox::Hide();
  ResumeBriefingUnder(*this);
}

void MonthCardGiftRewardControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_ACTIONS(fields, GetOnClick, CancelOnClick);
}

void MonthCardGiftRewardControllor::GetOnClick() {
  PlayClickSound();
  SettleThisMonth();
  PlayerData::Instance().AddItemNum(ItemType::Jewel, kMonthlyJewels);
  Hide();
}

// Closing settles nothing and adds no jewels, so this month's reward stays uncollected.
void MonthCardGiftRewardControllor::CloseOnClick() {
  PlayClickSound();
  Hide();
}

void MonthCardGiftRewardControllor::Hide() {
  Dialog::Hide();
  ResumeBriefingUnder(*this);
}

}  // namespace brakkovar
