/*
 * Measures half the surplus of the screen over the layout, shares it between all instances, and
 * shifts each node by its part when it is created.
 */
#include "ui/layout/UIResAdjust.h"

#include "engine/platform/Screen.h"
#include "engine/sprites/TextLayout.h"

namespace brakkovar {

BRAK_COMPONENT(UIResAdjust);

void UIResAdjust::Describe(Fields& fields) {
  BRAK_FIELDS(fields, alignX, alignY);
}

void UIResAdjust::CalculateAdjust() {
  margins = (Screen::Size() / LayoutPixelsPerUnit() - kLayoutSize) / 2.0F;
}

Vec3 UIResAdjust::Adjust(Vec3 v, float xx, float yy) {
  if (!margins) CalculateAdjust();
  return v + Vec3(*margins * Vec2(xx, yy), 0);
}

void UIResAdjust::CheckResolution() {
  // Adds to the present position, so a second call would shift the node again.
  GetNode().SetLocalPosition(Adjust(GetNode().LocalPosition(), alignX, alignY));
}

}  // namespace brakkovar
