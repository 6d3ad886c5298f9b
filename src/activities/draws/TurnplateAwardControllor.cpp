/*
 * Keeps the caller's callback and fills the pop-up from the wheel's table for the slot, hiding the
 * count for phone credit. OnTaken then runs the callback if one was given.
 */
#include "activities/draws/TurnplateAwardControllor.h"

#include "data/tables/TurnplateData.h"

namespace brakkovar {

BRAK_COMPONENT(TurnplateAwardControllor);

void TurnplateAwardControllor::InitData(int slot, std::function<void()> callBack) {
  TurnplateAwardEvent = std::move(callBack);
  const TurnplateData& table = TurnplateData::Instance();
  SetPrize(table.GetSpriteName(slot), table.GetAwardName(slot), table.GetAwardCount(slot));
  textCount->GetNode().SetActive(!table.IsPhoneCredit(slot));
}

void TurnplateAwardControllor::OnTaken() {
  if (TurnplateAwardEvent) TurnplateAwardEvent();
}

}  // namespace brakkovar
