/*
 * Answers the two questions a pointer asks of a box: whether it responds at all, and whether a
 * point lies in it.
 */
#include "engine/sprites/Touchable.h"

#include "engine/sprites/Mask.h"
#include "engine/sprites/Pointers.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/UICamera.h"

namespace brakkovar {
namespace {

// Starts at the node itself, so a gate also shuts its own node, and one closed gate outweighs open
// ones nearer by.
bool IsBehindClosedGate(const Node& start) {
  for (const Node* node = &start; node != nullptr; node = node->Parent().Get()) {
    const auto gate = node->GetComponent<InputGate>();
    if (gate && !gate->isOpen) return true;
  }
  return false;
}

}  // namespace

void Touchable::Describe(Fields& fields) {
  BRAK_FIELDS(fields, size, offset, hittable);
}

Vec2 Touchable::Size() const {
  if (size) return *size;
  const auto sprite = GetNode().GetComponentInChildren<Sprite>();
  return sprite ? sprite->Size() : Vec2(0);
}

bool Touchable::Responds() const {
  return IsLive() && hittable && !Pointers::IsBlocked() && !IsBehindClosedGate(GetNode()) &&
         UICamera::CastingAt(GetNode().Layer());
}

bool Touchable::Covers(Vec2 point) const {
  // Solved in the plane, since a dialog that stretches in or out has no depth and so no inverse matrix.
  const Mat4& world = GetNode().WorldMatrix();
  // The node's x and y axes in the world. Their inverse takes the point back to the node's units:
  // at scale 2, a point 80 from the centre counts as 40, inside a box 100 wide.
  const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
  if (glm::determinant(axes) == 0) return false;
  const Vec2 fromCentre = glm::inverse(axes) * (point - Vec2(Centre()));
  return glm::all(glm::lessThanEqual(glm::abs(fromCentre), Size() / 2.0F)) && Mask::Shows(GetNode(), point);
}

}  // namespace brakkovar
