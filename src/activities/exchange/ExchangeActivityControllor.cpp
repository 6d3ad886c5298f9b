/*
 * Shows the exchange's dates, egg count and prizes, and keeps the main screen's badge in step.
 * InitData reads the rows anew at each Show and after an exchange; between those, EggChangeEvent
 * brings in new egg counts.
 */
#include "activities/exchange/ExchangeActivityControllor.h"

#include <algorithm>

#include "activities/exchange/ExchangeActivityItem.h"
#include "data/save/PlayerData.h"
#include "menus/MainInterfaceControllor.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

BRAK_COMPONENT(ExchangeActivityControllor);

void ExchangeActivityControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, datatimeText, eggCountText, itemArray);
}

void ExchangeActivityControllor::Init() {
  // Also while the dialog is hidden: eggs are won elsewhere in the menus, and the badge must follow.
  PlayerData::Instance().EggChangeEvent.Subscribe(*this, [this](int count) { UpdateEggCount(count); });
  SetTipsCount();
  Dialog::Init();
}

void ExchangeActivityControllor::Show() {
  Dialog::Show();
  InitData();
  SetTipsCount();
}

void ExchangeActivityControllor::InitData() {
  ExchangeActivityData& exchange = ExchangeActivityData::Instance();
  datatimeText->SetText(exchange.GetTimeString());
  eggCountText->SetText(PlayerData::Instance().GetItemNum(ItemType::ColorEgg));
  const auto rows = exchange.GetItemList();
  // GetItemList gives four rows, and at() throws if the layout has more items than that.
  for (std::size_t i = 0; i < itemArray.size(); ++i) itemArray[i]->SetData(rows.at(i));
}

void ExchangeActivityControllor::UpdateEggCount(int count) {
  // The text takes the event's number but the badge reads the save, so the save must hold the new
  // count before the event fires.
  eggCountText->SetText(count);
  SetTipsCount();
}

void ExchangeActivityControllor::SetTipsCount() {
  ExchangeActivityData& exchange = ExchangeActivityData::Instance();
  const int eggs = PlayerData::Instance().GetItemNum(ItemType::ColorEgg);
  const auto count = std::ranges::count_if(exchange.GetItemList(), [&](const auto& row) {
    // With 10 eggs a row of price 9 counts and one of price 10 does not, though its button can be
    // active. Game items need some rest here too, which CanExchange asks of real gifts alone.
    return exchange.CanExchange(row, eggs) && row.price < eggs && !row.isGet && row.rest > 0;
  });
  MainInterfaceControllor::Instance()->SetExchangeActivityCount(static_cast<int>(count));
}

}  // namespace brakkovar
