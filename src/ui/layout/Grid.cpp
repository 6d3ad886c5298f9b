/*
 * Computes a list of local positions for the children, then assigns them in one pass.
 * ApplySortEffect picks the helper for the arrangement; a plain grid is treated as a single page
 * that holds all children. A helper that lacks a usable column count, page size or radius returns
 * an empty list, and then no child moves.
 */
#include "ui/layout/Grid.h"

#include <algorithm>

namespace brakkovar {

BRAK_COMPONENT(Grid);

void Grid::Describe(Fields& fields) {
  BRAK_FIELDS(fields, arrangement, cellWidth, cellHeight, GridWidthNum, radiu, centerPos,
              EachPageItemWidthNum, EachPageItemNum, sortedByName, IsInOrder, IsMiddleInOrder);
}

std::vector<Vec3> Grid::ApplySortEffect() {
  Nodes children = GetNode().Children();
  const int count = GetNode().ChildCount();
  // The helpers read the first child and divide by the count, so neither may be missing.
  if (count == 0) return {};

  std::vector<Vec3> places;
  if (arrangement == Arrangement::Grid) {
    places = InPages(children, GridWidthNum, count);
  } else if (arrangement == Arrangement::Page) {
    places = InPages(children, EachPageItemWidthNum, EachPageItemNum);
    // Places exist only if the page size is not 0, so the division is sound. Seven children at
    // three a page give 6 / 3 + 1 = 3 pages.
    if (!places.empty()) PageCount = (count - 1) / EachPageItemNum + 1;
  } else {
    places = arrangement == Arrangement::Circle ? InCircle(count) : InLine(children);
  }
  // InLine may have reordered children through its reference, so index i means the same child in
  // both lists.
  for (std::size_t i = 0; i < places.size(); ++i) children[i]->SetLocalPosition(places[i]);
  return places;
}

std::vector<Vec3> Grid::InLine(Nodes& children) const {
  const Vec2 onward = arrangement == Arrangement::Horizontal ? Vec2(cellWidth, 0) : Vec2(0, -cellHeight);
  // Taken before the sort: the line starts where the first child in the node's own order lies,
  // whichever child the sort puts there.
  Vec2 place = children.front()->LocalPosition();
  if (sortedByName) {
    std::ranges::stable_sort(children, SortByName);
  } else if (IsMiddleInOrder) {
    // Steps back half the line's length: three children 200 apart start 200 before the first one's
    // place.
    place -= onward * static_cast<float>(children.size() - 1) / 2.0F;
  }

  std::vector<Vec3> places;
  for (const Ref<Node>& child : children) {
    places.emplace_back(place, child->LocalPosition().z);
    place += IsInOrder ? onward : -onward;
  }
  return places;
}

std::vector<Vec3> Grid::InPages(const Nodes& children, int columns, int perPage) const {
  if (columns == 0 || perPage == 0) return {};
  std::vector<Vec3> places;
  int row = 0;
  for (int i = 0; i < std::ssize(children); ++i) {
    if (i % columns == 0) ++row;
    // Must follow the increment, which also fires on a page's first item. With 2 columns and 4 a
    // page, item 4 raises row to 2, then resets it to 0, and lands in column 0 + 1 * 2 = 2, just
    // right of the first page.
    if (i % perPage == 0) row = 0;
    const Vec3 cell(i % columns + i / perPage * columns, -row, 0);
    places.push_back(children.front()->LocalPosition() + cell * Vec3(cellWidth, cellHeight, 0));
  }
  return places;
}

std::vector<Vec3> Grid::InCircle(int count) const {
  std::vector<Vec3> places;
  // Four children lie 90 degrees apart, beginning to the right of centerPos, whose z is ignored.
  for (int i = 0; i < count && radiu != 0; ++i) {
    const float degrees = 360.0F * static_cast<float>(i) / static_cast<float>(count);
    places.push_back(Vec3(Vec2(centerPos), 0) + AngleAxis(degrees, kForward) * kRight * radiu);
  }
  return places;
}

}  // namespace brakkovar
