/*
 * Opens an offer of one item and fills it from the shop table: the row found for the offer gives
 * both the count and the icon. Closing it may set a paused race going again.
 */
#include "offers/GiftPackageControllor.h"

#include <fmt/format.h>

#include "data/tables/ShopData.h"
#include "engine/sprites/Sprite.h"
#include "race/control/GameController.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

BRAK_COMPONENT(GiftPackageControllor);

void GiftPackageControllor::Describe(Fields& fields) {
  OfferBox::Describe(fields);
  BRAK_FIELDS(fields, iconSprite, countText);
}

void GiftPackageControllor::Show() {
  OfferBox::Show();
  const ShopData& shop = ShopData::Instance();
  const int row = shop.GetIndex(payJsonType);
  countText->SetText(fmt::format("X{}", shop.GetCount(row)));
  iconSprite->SetSprite(shop.GetGiftIcon(row));
}

void GiftPackageControllor::Hide() {
  // The base hide runs first, so that the type read next is that of the box underneath.
  OfferBox::Hide();
  // Over any other dialog of a race, it is for that one to resume it.
  const UISceneModuleType below = Dialogs().CurBoxType();
  if (below == UISceneModuleType::GamePlayerUI || below == UISceneModuleType::GameSkill) {
    GameController::Instance()->ResumeGame();
  }
}

}  // namespace brakkovar
