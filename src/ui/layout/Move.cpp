/*
 * Slides the whole node along and, once per width travelled, moves one child from the front to the
 * back. The children's order at the start is taken as front to back.
 */
#include "ui/layout/Move.h"

#include <array>
#include <cmath>

#include "engine/core/Time.h"

namespace brakkovar {

BRAK_COMPONENT(Move);

void Move::Describe(Fields& fields) {
  BRAK_FIELDS(fields, direction, width, speed);
}

void Move::OnStart() {
  tranList = GetNode().Children();
  nextPosX = width;
}

void Move::OnLateFrame() {
  if (speed == 0) return;
  const Vec3 heading = std::array{-kRight, kRight, kUp, -kUp}.at(static_cast<std::size_t>(direction));
  Node& strip = GetNode();
  strip.SetLocalPosition(strip.LocalPosition() + strip.LocalRotation() * heading * speed * Time::Delta());
  if (tranList.empty() || std::abs(glm::dot(strip.LocalPosition(), heading)) <= nextPosX) return;

  Node& tile = *tranList[index];
  // Three tiles 100 wide at 0, -100 and -200, moving right: the first goes to -300.
  tile.SetLocalPosition(tile.LocalPosition() - heading * width * static_cast<float>(tranList.size()));
  index = (index + 1) % tranList.size();
  // The strip itself is not moved back, so the threshold grows with it: 100, 200, 300.
  nextPosX += width;
}

}  // namespace brakkovar
