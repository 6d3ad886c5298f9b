// Finds room for rectangles on a page, in rows. It takes them one at a time, as they are wanted.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace brakkovar {

class ShelfPacker {
 public:
  explicit ShelfPacker(glm::ivec2 size) : size(size) {}

  // The top left corner of the room found; nothing when the page is too full.
  std::optional<glm::ivec2> Place(glm::ivec2 size);
  int UsedHeight() const { return shelves.empty() ? 0 : shelves.back().top + shelves.back().height; }

 private:
  struct Shelf {
    int top;
    int height;
    int filled = 0;
  };

  glm::ivec2 size;
  std::vector<Shelf> shelves;
};

}  // namespace brakkovar
