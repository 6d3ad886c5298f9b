/*
 * Converts a value from 0 to 1 into the place of the knob and the width of the fill, and the
 * pointer's place back into a value. Dragging, nudging and creation all go through SetValue, which
 * keeps the range.
 */
#include "engine/sprites/Slider.h"

#include "engine/sprites/Sprite.h"

namespace brakkovar {
namespace {

constexpr float kNudgeStep = 0.1F;
// Long enough for whoever follows a held slider frame by frame to see the new value.
constexpr float kNudgeHoldSeconds = 0.1F;

}  // namespace

BRAK_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
  Button::Describe(fields);
  BRAK_FIELDS(fields, value, travel, knob, fill);
}

void Slider::SetValue(float position) {
  value = Clamp01(position);
  // With a travel of 200, a value of 0.75 puts the knob at 50.
  const float x = (value - 0.5F) * travel;
  if (knob) knob->SetLocalPosition({x, knob->LocalPosition().y, 0});
  if (fill) fill->SetSize({x - fill->GetNode().LocalPosition().x, fill->Size().y});
}

bool Slider::Nudge(int direction) {
  SetValue(value + kNudgeStep * static_cast<float>(direction));
  Press();
  CallAfter(kNudgeHoldSeconds, [this] { Release(); });
  return true;
}

void Slider::OnPointerMoved() {
  const float scale = GetNode().Scale().x;
  // The inverse of SetValue, in world units: at scale 2 a pointer 100 to the right gives 100 / 400
  // + 0.5 = 0.75.
  if (scale != 0) SetValue((PointerPosition().x - GetNode().Position().x) / (travel * scale) + 0.5F);
}

}  // namespace brakkovar
