#include "ui/widgets/IdleMotion.h"

#include <cmath>

#include "engine/core/Time.h"

namespace brakkovar {

BRAK_COMPONENT(IdleMotion);

void IdleMotion::Describe(Fields& fields) {
  BRAK_FIELDS(fields, spin, bob, pulse, period);
}

// Only the change since the last frame is applied, so that code can still place the node.
void IdleMotion::OnFrame() {
  elapsed = std::fmod(elapsed + Time::Delta(), period);
  const float before = std::exchange(swing, std::sin(glm::two_pi<float>() * elapsed / period));

  Node& node = GetNode();
  node.SetLocalRotation(glm::normalize(AngleAxis(spin * Time::Delta(), kForward) * node.LocalRotation()));
  node.SetLocalPosition(node.LocalPosition() + bob * (swing - before));
  node.SetLocalScale(node.LocalScale() * (1 + pulse * swing) / (1 + pulse * before));
}

}  // namespace brakkovar
