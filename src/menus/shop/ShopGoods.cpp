/*
 * Reads the item type and count of one shop row at construction; the type alone then decides both
 * the label and how the goods reach the player's data.
 */
#include "menus/shop/ShopGoods.h"

#include "data/save/PlayerData.h"
#include "data/tables/ShopData.h"

namespace brakkovar {

ShopGoods::ShopGoods(int row)
    : itemType(ShopData::Instance().GetItemType(row)), count(ShopData::Instance().GetCount(row)) {}

std::string ShopGoods::CountText() const {
  return IsDoubleCoin() ? "Permanent" : std::to_string(count);
}

void ShopGoods::Grant() const {
  if (IsDoubleCoin()) {
    PlayerData::Instance().SetForeverDoubleCoin(1);
  } else {
    PlayerData::Instance().AddItemNum(itemType, count);
  }
}

}  // namespace brakkovar
