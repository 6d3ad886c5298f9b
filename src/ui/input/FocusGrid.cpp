#include "ui/input/FocusGrid.h"

#include "engine/sprites/Button.h"

namespace brakkovar {

void FocusGrid::Reset(glm::ivec2 screenSize) {
  size = screenSize / kCellPixels + 1;
  cells.assign(static_cast<std::size_t>(size.x) * size.y, {});
}

std::optional<FocusGrid::Cell> FocusGrid::Place(Button& button, Vec2 screenPoint) {
  const Cell cell = Cell(screenPoint) / kCellPixels;
  if (!Contains(cell)) return std::nullopt;
  At(cell) = button;
  return cell;
}

Ref<Button> FocusGrid::Step(Cell direction) {
  // A quarter turn clockwise: after the right comes the row below, and after up the column to the right.
  const Cell aside{direction.y, -direction.x};
  const int lanes = direction.x != 0 ? size.y : size.x;
  Cell start = cursor;
  for (int lane = 0; lane < lanes; ++lane) {
    for (Cell cell = start + direction; Contains(cell); cell += direction) {
      if (!At(cell) || !At(cell)->HasClickAction()) continue;
      cursor = cell;
      return At(cell);
    }
    start = (start + aside + size) % size;
  }
  return {};
}

}  // namespace brakkovar
