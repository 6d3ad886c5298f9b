/*
 * Copies one template dot until there is one for each page, and keeps the positions the grid
 * returns as the marker's stops.
 */
#include "menus/carousel/PagePoint.h"

#include "engine/sprites/Sprite.h"
#include "ui/layout/Grid.h"

namespace brakkovar {

BRAK_COMPONENT(PagePoint);

void PagePoint::Describe(Fields& fields) {
  BRAK_FIELDS(fields, tranCurPage, goBackImage, gird);
}

void PagePoint::Init(int pageNum, int pageIndex, bool firstInit) {
  if (firstInit) BuildDots(pageNum);
  MoveTo(pageIndex);
}

void PagePoint::BuildDots(int pageNum) {
  const std::string picture = goBackImage->GetComponent<Sprite>()->SpriteName();
  // Starts at 1 because the template itself serves as the first dot.
  for (int page = 1; page < pageNum; ++page) {
    goBackImage->Parent()->CreateChild(goBackImage->Name()).AddComponent<Sprite>().SetSprite(picture);
  }
  // Moves the first dot left by half the row: 5 dots in cells 20 wide give -40.
  goBackImage->SetLocalPosition({-gird->cellWidth * static_cast<float>(pageNum - 1) / 2, 0, 0});
  backPos = gird->ApplySortEffect();
}

void PagePoint::MoveTo(int pageIndex) {
  const int count = static_cast<int>(backPos.size());
  // Wraps at both ends, so -1 of 5 becomes 4. The dots must exist by now, as count is the divisor.
  curPageIndex = (pageIndex + count) % count;
  tranCurPage->SetLocalPosition(backPos.at(curPageIndex));
}

}  // namespace brakkovar
