/*
 * Works out the rectangle a mask cuts to, and tests points against the enabled masks on a node and
 * its ancestors with that same rectangle.
 */
#include "engine/sprites/Mask.h"

#include "engine/sprites/Sprite.h"

namespace brakkovar {

BRAK_COMPONENT(Mask);

void Mask::Describe(Fields& fields) {
  BRAK_FIELDS(fields, size, pivot, covers);
  // ClipRect uses the sprite unchecked when no size is set, so a node with neither is refused at
  // loading.
  if (fields.IsReading() && !size && !GetComponent<Sprite>()) throw AssetError("needs a size or a Sprite");
}

Rect Mask::ClipRect() const {
  constexpr float kBeyondTheScreen = 4000;
  constexpr float kRim = 3;
  // A sprite 100 wide at the default pivot gives a rectangle 94 wide, from -47 to 47.
  const Vec2 extent = size ? *size : GetComponent<Sprite>()->Size() - 2 * kRim;
  const Vec2 corner = -extent * pivot;
  return covers ? Rect{corner.x - kBeyondTheScreen, corner.y, kBeyondTheScreen, extent.y}
                : Rect{corner.x, corner.y, extent.x, extent.y};
}

bool Mask::Shows(const Node& node, Vec2 point) {
  for (const Node* above = &node; above != nullptr; above = above->Parent().Get()) {
    const auto mask = above->GetComponent<Mask>();
    if (!mask || !mask->IsEnabled()) continue;
    const Rect area = mask->ClipRect();
    // A negative scale swaps the corners, hence the min and max below.
    const Vec2 first = above->ToWorld({area.x, area.y, 0});
    const Vec2 second = above->ToWorld({area.x + area.width, area.y + area.height, 0});
    if (point != glm::clamp(point, glm::min(first, second), glm::max(first, second))) return false;
  }
  return true;
}

}  // namespace brakkovar
