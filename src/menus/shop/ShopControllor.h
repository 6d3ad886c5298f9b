// The shop: a card for each row of the shop table, in both scenes.
#pragma once

#include <vector>

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class ShopItem;

class ShopControllor : public Dialog<ShopControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;

  // Does nothing while the shop is closed: it catches up as it opens.
  void RefreshDoubleCoinShow();

  void Describe(Fields& fields) override;

 private:
  static constexpr float ItemLength = 140;
  static constexpr float FirstItemPosX = -280;

  void CloseBtnOnClick() { CloseOnClick(); }

  Ref<Node> ItemContainer;
  std::vector<Ref<ShopItem>> shopItemList;
};

}  // namespace brakkovar
