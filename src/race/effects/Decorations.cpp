/*
 * Moves models and textures a little on each frame, and sets sorting orders. The components do not
 * depend on one another, but they follow different clocks: Spin uses frame time, TextureAnim the
 * race clock, and ParticleAnimation simply counts frames.
 */
#include "race/effects/Decorations.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "race/control/TimeManager.h"

namespace brakkovar {

BRAK_COMPONENT(Spin);
BRAK_COMPONENT(ShieldAnim);
BRAK_COMPONENT(TextureAnim);
BRAK_COMPONENT(ParticleAnimation);
BRAK_COMPONENT(ParticleLayer);

void Spin::Describe(Fields& fields) {
  BRAK_FIELDS(fields, degreesPerSecond);
}

void Spin::OnFrame() {
  Node& node = GetNode();
  // Multiplying on the right turns the node about its own axes; normalizing keeps rounding errors
  // from building up over many frames.
  node.SetLocalRotation(glm::normalize(node.LocalRotation() * FromEuler(degreesPerSecond * Time::Delta())));
}

void TextureAnim::Describe(Fields& fields) {
  BRAK_FIELDS(fields, dt, shift, smoon, materialIndex);
}

void TextureAnim::OnStart() {
  material = GetComponent<Renderer>()->SharedMaterials().at(static_cast<std::size_t>(materialIndex));
}

void TextureAnim::OnFrame() {
  const Ref<TimeManager> clock = TimeManager::Instance();
  if (!clock || !material) return;
  const float steps = clock->RealTotaleTime() / dt;
  // With dt 0.1 and a shift of 0.25, 0.35 seconds make 3.5 steps: an offset of 0.75 in whole
  // steps, or 0.875 when smooth.
  const Vec2 offset = glm::fract(shift * (smoon ? steps : std::floor(steps)));
  // An axis whose texture scale is zero or negative keeps an offset of 0.
  material->textureOffset = offset * Vec2(glm::greaterThan(material->textureScale, Vec2(0)));
}

void ParticleAnimation::Describe(Fields& fields) {
  BRAK_FIELDS(fields, scrollXSpeed, scrollYSpeed, isLoop);
}

void ParticleAnimation::OnLateFrame() {
  offset += Vec2(scrollXSpeed, scrollYSpeed);
  // Without isLoop the texture stays where it was once x has scrolled a full width; y is not
  // tested.
  if (isLoop || std::abs(offset.x) < 1) SetOffset(offset);
}

void ParticleAnimation::SetOffset(Vec2 value) const {
  GetComponent<Renderer>()->SharedMaterials().at(0)->textureOffset = value;
}

void ParticleLayer::Describe(Fields& fields) {
  BRAK_FIELDS(fields, OrderInLayer);
}

void ParticleLayer::OnCreate() {
  if (const Ref<Renderer> renderer = GetComponent<Renderer>()) renderer->SetSortingOrder(OrderInLayer);
}

}  // namespace brakkovar
