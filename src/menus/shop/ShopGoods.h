// What one row of the shop table sells, for its card and for the confirmation.
#pragma once

#include <string>

#include "data/enums/ItemType.h"

namespace brakkovar {

class ShopGoods {
 public:
  explicit ShopGoods(int row);

  // The one item that is owned for good rather than counted.
  bool IsDoubleCoin() const { return itemType == ItemType::DoubleCoin; }
  std::string CountText() const;
  // Changes memory only.
  void Grant() const;

 private:
  ItemType itemType;
  int count;
};

}  // namespace brakkovar
