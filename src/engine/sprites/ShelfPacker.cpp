#include "engine/sprites/ShelfPacker.h"

#include <algorithm>
#include <utility>

namespace brakkovar {

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
  // A shelf twice as tall as the rectangle is kept for something taller.
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    return size.y <= candidate.height && 2 * size.y > candidate.height && candidate.filled + size.x <= side;
  });
  if (shelf == shelves.end()) {
    if (size.x > side || UsedHeight() + size.y > side) return std::nullopt;
    shelf = shelves.insert(shelf, {UsedHeight(), size.y});
  }
  return glm::ivec2(std::exchange(shelf->filled, shelf->filled + size.x), shelf->top);
}

}  // namespace brakkovar
