/*
 * Fills one mission's line by passing a sprite name to its icon and a text to its label, with no
 * state of its own.
 */
#include "menus/map/TaskItem.h"

#include "engine/sprites/Sprite.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

BRAK_COMPONENT(TaskItem);

void TaskItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, IconImage, ContentText, GetImage);
}

void TaskItem::SetIcon(std::string_view spriteName) {
  IconImage->SetSprite(spriteName);
}

void TaskItem::SetContentText(std::string text) {
  ContentText->SetText(std::move(text));
}

}  // namespace brakkovar
