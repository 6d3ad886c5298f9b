#include "ui/layout/EdgePin.h"

#include "engine/sprites/Sprite.h"

namespace brakkovar {

BRAK_COMPONENT(EdgePin);

void EdgePin::Describe(Fields& fields) {
  BRAK_FIELDS(fields, edge);
}

void EdgePin::OnCreate() {
  if (edge == Vec2(0)) return;
  const Vec2 parentSize = GetNode().Parent()->GetComponent<Sprite>()->Size();
  GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(edge * parentSize / 2.0F, 0));
}

}  // namespace brakkovar
