/*
 * Blends the node's scale between a rest and a pressed value over a count of frames. Press and
 * release set the start and the target through TweenTo. A single Blend routine reads those members
 * each frame, so a running one needs no restart.
 */
#include "ui/widgets/ButtonTween.h"

#include <cmath>

#include "engine/sprites/Button.h"

namespace brakkovar {
namespace {

constexpr std::string_view kBlend = "Blend";
// What a frame counts as, however long it really takes.
constexpr float kFrameShare = 1.0F / 60;

}  // namespace

BRAK_COMPONENT(ButtonTween);

void ButtonTween::Describe(Fields& fields) {
  BRAK_FIELDS(fields, onDownScale, tweenDuration, canButtonBeHeldDown);
}

void ButtonTween::OnCreate() {
  tweenTargetScale = onUpScale = GetNode().LocalScale();
  button = GetComponent<Button>();
  button->Pressed.Subscribe(*this, [this] { OnPointerDown(); });
  button->Released.Subscribe(*this, [this] { OnPointerUp(); });
}

void ButtonTween::OnDisable() {
  StopRoutine(kBlend);
  GetNode().SetLocalScale(onUpScale);
}

void ButtonTween::SetRestScale(Vec3 scale) {
  // Keeps the ratio: with 1.1 over a rest of 1, a new rest of 2 gives 2.2. No part of the old rest
  // scale may be 0.
  onDownScale *= scale / onUpScale;
  tweenTargetScale = onUpScale = scale;
  GetNode().SetLocalScale(scale);
}

bool ButtonTween::IsInteractable() const {
  return IsLive() && button->IsHittable();
}

void ButtonTween::OnPointerDown() {
  if (!IsInteractable()) return;
  GetNode().SetLocalScale(onUpScale);
  TweenTo(onDownScale);
}

void ButtonTween::OnPointerUp() {
  // Also for a button that was switched off while it was held, which must not stay swollen.
  if (IsLive() && tweenTargetScale != onUpScale) TweenTo(onUpScale);
}

void ButtonTween::TweenTo(Vec3 scale) {
  tweenStartingScale = GetNode().LocalScale();
  tweenTargetScale = scale;
  if (!IsRoutineRunning(kBlend)) StartRoutine(std::string(kBlend), Blend());
}

Routine ButtonTween::Blend() {
  while (true) {
    // A duration of 0.1 makes 6 frames, with shares from 0 to 5/6; the line after the loop sets
    // the exact target. A duration of 0 skips the loop, and so the division.
    const long frames = std::lround(tweenDuration / kFrameShare);
    for (long frame = 0; frame < frames; ++frame) {
      const float share = static_cast<float>(frame) * kFrameShare / tweenDuration;
      GetNode().SetLocalScale(Lerp(tweenStartingScale, tweenTargetScale, share));
      co_await NextFrame();
    }
    GetNode().SetLocalScale(tweenTargetScale);
    if (canButtonBeHeldDown || tweenTargetScale == onUpScale) co_return;
    // Without holding, the blend turns round once: the pressed scale becomes the start and the
    // rest scale the target, which ends the next pass.
    tweenStartingScale = std::exchange(tweenTargetScale, onUpScale);
  }
}

}  // namespace brakkovar
