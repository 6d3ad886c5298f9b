// Asks once more before a shop item is bought.
#pragma once

#include "offers/OfferDialog.h"

namespace brakkovar {

class ShopSecondSureControllor : public OfferDialog<ShopSecondSureControllor> {
 public:
  ShopSecondSureControllor() : OfferDialog(PayType::Shop) {}

  void Init() override;
  // Fills it with a row of the shop table. Call it before every opening.
  void InitData(int index);
  void SetCancelBt(bool show) override;

  void Describe(Fields& fields) override;

 private:
  void BuyButtonOnClick() { BuyOnClick(); }
  void CloseButtonOnClick() { CloseOnClick(); }
  void Grant() override;

  Ref<GlyphonTextMesh> textGiftCount;
  Ref<Sprite> imageGiftIcon;
  Ref<Sprite> ImageGiftType;
  int row = 1;
};

}  // namespace brakkovar
