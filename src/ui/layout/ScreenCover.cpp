/*
 * Scales the node once, on creation, by one factor for both axes, which keeps the sprite's
 * proportions.
 */
#include "ui/layout/ScreenCover.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextLayout.h"

namespace brakkovar {

BRAK_COMPONENT(ScreenCover);

float ScreenCover::ScaleFor(Vec2 size) {
  const Vec2 needed = Screen::Size() / LayoutPixelsPerUnit() / size;
  // A 20 by 10 unit screen over a 10 by 10 sprite needs 2 and 1, so 2 wins.
  return std::max({1.0F, needed.x, needed.y});
}

void ScreenCover::OnCreate() {
  GetNode().SetLocalScale(ScaleFor(GetComponent<Sprite>()->Size()));
}

}  // namespace brakkovar
