/*
 * Passes a sprite name on to the tile's icon, which is bound through Describe.
 */
#include "menus/heroes/ZeltorItem.h"

#include "engine/sprites/Sprite.h"

namespace brakkovar {

BRAK_COMPONENT(ZeltorItem);

void ZeltorItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, IconImage);
}

void ZeltorItem::SetIconImage(const std::string& spriteName) {
  IconImage->SetSprite(spriteName);
}

}  // namespace brakkovar
