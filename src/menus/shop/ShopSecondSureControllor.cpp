/*
 * Shows one shop row in the confirmation dialog and grants that row's goods. InitData stores the
 * row, and Grant reads it again later, so the row shown is the row handed out.
 */
#include "menus/shop/ShopSecondSureControllor.h"

#include "data/edition/PlatformSetting.h"
#include "data/tables/ShopData.h"
#include "engine/core/Replace.h"
#include "engine/sprites/Sprite.h"
#include "menus/shop/ShopGoods.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

BRAK_COMPONENT(ShopSecondSureControllor);

void ShopSecondSureControllor::Describe(Fields& fields) {
  OfferBox::Describe(fields);
  BRAK_FIELDS(fields, textGiftCount, imageGiftIcon, ImageGiftType);
  BRAK_ACTIONS(fields, BuyButtonOnClick, CloseButtonOnClick);
}

void ShopSecondSureControllor::Init() {
  // The row starts at 1, so the dialog is filled with the first table row until an opener chooses
  // another.
  InitData(row);
  OfferBox::Init();
}

void ShopSecondSureControllor::InitData(int index) {
  row = index;
  const ShopData& shop = ShopData::Instance();
  payJsonType = shop.GetPayJsonType(row);
  Frame().List(payJsonType);
  imageGiftIcon->SetSprite(shop.GetGiftIcon(row));
  ImageGiftType->SetSprite(shop.GetIconName(row));
  textGiftCount->SetText(ShopGoods(row).CountText());
}

void ShopSecondSureControllor::SetCancelBt(bool show) {
  // This carrier bills 20 where the others bill 30.
  if (PlatformSetting::Instance()->platformType == PlatformItemType::Morgeth) {
    for (const auto& line : {Frame().textHint1, Frame().textPayBt}) {
      // Edits the text already on the label, so that has to be in place before this call. A
      // repeated call finds no "30" left to replace.
      line->SetText(ReplaceAll(line->Text(), "30", "20"));
    }
  }
  OfferBox::SetCancelBt(show);
}

void ShopSecondSureControllor::Grant() {
  Hide();
  ShopGoods(row).Grant();
}

}  // namespace brakkovar
