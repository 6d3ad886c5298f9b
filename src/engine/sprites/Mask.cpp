#include "engine/sprites/Mask.h"

namespace brakkovar {

BRAK_COMPONENT(Mask);

void Mask::Describe(Fields& fields) {
  BRAK_FIELDS(fields, size, pivot, covers);
}

Rect Mask::ClipRect() const {
  constexpr float kBeyondTheScreen = 4000;
  const Vec2 corner = -size * pivot;
  return covers ? Rect{corner.x - kBeyondTheScreen, corner.y, kBeyondTheScreen, size.y}
                : Rect{corner.x, corner.y, size.x, size.y};
}

bool Mask::Shows(const Node& node, Vec2 point) {
  for (const Node* above = &node; above != nullptr; above = above->Parent().Get()) {
    const auto mask = above->GetComponent<Mask>();
    if (!mask || !mask->IsEnabled()) continue;
    const Rect area = mask->ClipRect();
    const Vec2 first = above->ToWorld({area.x, area.y, 0});
    const Vec2 second = above->ToWorld({area.x + area.width, area.y + area.height, 0});
    if (point != glm::clamp(point, glm::min(first, second), glm::max(first, second))) return false;
  }
  return true;
}

}  // namespace brakkovar
