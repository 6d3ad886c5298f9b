// Finds room for rectangles on a square page, in rows. It takes them one at a time, as a font needs it to.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace brakkovar {

class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : side(side) {}

  // The top left corner of the room found; nothing when the page is too full.
  std::optional<glm::ivec2> Place(glm::ivec2 size);
  int UsedHeight() const { return shelves.empty() ? 0 : shelves.back().top + shelves.back().height; }

 private:
  struct Shelf {
    int top;
    int height;
    int filled = 0;
  };

  int side;
  std::vector<Shelf> shelves;
};

}  // namespace brakkovar
