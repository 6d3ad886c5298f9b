#include "engine/sprites/ShelfPacker.h"

#include <algorithm>
#include <utility>

namespace brakkovar {

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 wanted) {
  // A shelf twice as tall as the rectangle is kept for something taller.
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    return wanted.y <= candidate.height && 2 * wanted.y > candidate.height &&
           candidate.filled + wanted.x <= size.x;
  });
  if (shelf == shelves.end()) {
    if (wanted.x > size.x || UsedHeight() + wanted.y > size.y) return std::nullopt;
    shelf = shelves.insert(shelf, {UsedHeight(), wanted.y});
  }
  return glm::ivec2(std::exchange(shelf->filled, shelf->filled + wanted.x), shelf->top);
}

}  // namespace brakkovar
