/*
 * Builds the shop's cards once from the pool, lays them out in a row and refreshes the double coin
 * card whenever the shop opens. Show and Hide each call ChangeLayer once, so the two have to stay
 * paired.
 */
#include "menus/shop/ShopControllor.h"

#include <fmt/format.h>

#include "data/tables/ShopData.h"
#include "engine/scene/Pool.h"
#include "engine/sprites/ScrollArea.h"
#include "menus/PropertyDisplayControllor.h"
#include "menus/shop/ShopItem.h"

namespace brakkovar {

BRAK_COMPONENT(ShopControllor);

void ShopControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, ItemContainer);
  BRAK_ACTIONS(fields, CloseBtnOnClick);
}

void ShopControllor::Init() {
  float length = 0;
  // Table rows count from 1, so the last index equals DataRow.
  for (int index = 1; index <= ShopData::Instance().DataRow; ++index) {
    Node& card = *Pool::Named("UIItemsPool").Spawn("ShopItem", *ItemContainer);
    card.SetName(fmt::format("ShopItem{}", index));
    // Cards stand at -280, -140, 0 and so on; three of them make a content length of 420.
    card.SetLocalPosition({FirstItemPosX + length, 0, 0});
    shopItemList.emplace_back(card.GetComponent<ShopItem>())->Init(index);
    length += ItemLength;
  }
  ItemContainer->GetComponentInParents<ScrollArea>()->SetContentLength(length);
  Dialog::Init();
}

void ShopControllor::Show() {
  PropertyDisplayControllor::Instance()->ChangeLayer();
  Dialog::Show();
  // Has to follow Dialog::Show, because the refresh returns early while the node is inactive.
  RefreshDoubleCoinShow();
}

void ShopControllor::Hide() {
  Dialog::Hide();
  PropertyDisplayControllor::Instance()->ChangeLayer();
}

void ShopControllor::RefreshDoubleCoinShow() {
  if (!GetNode().IsActiveInScene()) return;
  for (const Ref<ShopItem>& item : shopItemList) item->ShowIfActivated();
}

}  // namespace brakkovar
