// The remote's map of the screen. Every button drops into a coarse cell by where it is, and the arrows walk
// the cells, so that no screen needs a table of neighbours.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace brakkovar {

class Button;

class FocusGrid {
 public:
  using Cell = glm::ivec2;  // column and row, from the bottom left
  static constexpr int kCellPixels = 30;

  // Empties the grid and fits it to a screen of that many pixels.
  void Reset(glm::ivec2 screenSize);
  Cell Size() const { return size; }

  // Takes the cell from any button that was there. A button off the screen gets none.
  std::optional<Cell> Place(Button& button, Vec2 screenPoint);

  // Moves the cursor to the next button with a click action in one of the four directions; empty, and the
  // cursor stays, when there is none. Past the edge the search goes on in the neighbouring rows or columns.
  Ref<Button> Step(Cell direction);

  Cell cursor{0};

 private:
  bool Contains(Cell cell) const { return cell == glm::clamp(cell, Cell(0), size - 1); }
  Ref<Button>& At(Cell cell) { return cells[cell.y * size.x + cell.x]; }

  Cell size{0};
  std::vector<Ref<Button>> cells;
};

}  // namespace brakkovar
