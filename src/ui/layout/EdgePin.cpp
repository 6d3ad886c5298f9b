/*
 * Shifts the node by half the parent's size towards the chosen edge, and repeats this each late
 * frame so that the node follows a parent that changes size.
 */
#include "ui/layout/EdgePin.h"

#include <utility>

#include "engine/sprites/Sprite.h"

namespace brakkovar {

BRAK_COMPONENT(EdgePin);

void EdgePin::Describe(Fields& fields) {
  BRAK_FIELDS(fields, edge);
}

void EdgePin::Follow() {
  if (edge == Vec2(0)) return;
  const Vec2 parentSize = GetNode().Parent()->GetComponent<Sprite>()->Size();
  // Only the difference is added, which keeps the node's own offset. With edge (1, 0) and a parent
  // growing from 200 to 300 wide, the shift goes from 100 to 150 and the node moves by 50.
  const Vec2 before = std::exchange(shift, edge * parentSize / 2.0F);
  if (shift != before) GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(shift - before, 0));
}

}  // namespace brakkovar
