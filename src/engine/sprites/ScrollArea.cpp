/*
 * Turns fingers, wheel notches and glides into an offset of the content node. The offset is not
 * stored but read back from the node's position, and runs from 0 to Range(). While a finger is
 * down, OnDrag sets the offset and OnLateFrame measures the speed; after the last release Coast
 * spends that speed or springs back from beyond an end. Coast waits while a glide runs, so
 * presses, jumps and the wheel end the glide first.
 */
#include "engine/sprites/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/sprites/Sprite.h"

namespace brakkovar {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kOverdragShare = 0.3F;  // of the finger's way, beyond either end
constexpr float kFriction = 4;          // per second
constexpr float kSpringBack = 14;       // per second
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.25F;
constexpr float kSpeedSmoothing = 0.6F;
constexpr float kNotchDistance = 90;
constexpr float kThumbMargin = 8;

}  // namespace

BRAK_COMPONENT(ScrollArea);

void ScrollArea::Describe(Fields& fields) {
  Touchable::Describe(fields);
  BRAK_FIELDS(fields, axis, content, visibleLength, contentLength, thumb);
}

float ScrollArea::VisibleLength() const {
  return visibleLength.value_or(std::abs(Along(Size())));
}

float ScrollArea::Range() const {
  // Content shorter than the view gives 0, which pins jumps and coasting to the start.
  return std::max(0.0F, contentLength - VisibleLength());
}

void ScrollArea::SetOffset(float value) {
  Vec3 position = content->LocalPosition();
  if (axis == Axis::X) {
    position.x = -value;
  } else {
    position.y = value;
  }
  content->SetLocalPosition(position);
}

void ScrollArea::JumpTo(float value) {
  glide.Kill();
  speed = 0;
  SetOffset(std::clamp(value, 0.0F, Range()));
}

void ScrollArea::SlideTo(float value, float seconds) {
  glide.Kill();
  speed = 0;
  const float offset = std::clamp(value * Range(), 0.0F, Range());
  glide = axis == Axis::X ? Tween::LocalMoveAxisTo(*content, 0, -offset, seconds)
                          : Tween::LocalMoveAxisTo(*content, 1, offset, seconds);
}

void ScrollArea::Reveal(const Touchable& item) {
  // An item 300 below the centre gives -300 along the axis, so an offset of 100 becomes 400 before
  // JumpTo limits it.
  JumpTo(Offset() - Along(item.Centre() - Centre()));
}

// One notch adds 90 * 4 = 360 to the speed. Notches add up while the content still runs.
void ScrollArea::Roll(float notches) {
  glide.Kill();
  // A glide that starts at this speed covers just the distance.
  speed += notches * kNotchDistance * kFriction;
}

void ScrollArea::OnPress(Vec2 point) {
  // Further fingers are only counted; the first one's grab stays the reference.
  if (++fingers > 1) return;
  glide.Kill();
  grabbedAt = Along(point);
  grabbedOffset = lastOffset = Offset();
  speed = 0;
}

void ScrollArea::OnDrag(Vec2 point) {
  if (fingers != 1) return;
  if (!isDragging) {
    // Content that fits the view never starts a drag, so a press on a touchable inside it is not
    // called off.
    if (Range() == 0 || std::abs(Along(point) - grabbedAt) < kDragThreshold) return;
    isDragging = true;
  }
  const float wanted = grabbedOffset + Along(point) - grabbedAt;
  const float allowed = std::clamp(wanted, 0.0F, Range());
  // With a range of 200, a finger that asks for 300 gets 200 + 100 * 0.3 = 230.
  SetOffset(allowed + (wanted - allowed) * kOverdragShare);
}

void ScrollArea::OnRelease(std::optional<Vec2> /*point*/) {
  if (--fingers == 0) isDragging = false;
}

void ScrollArea::OnDisable() {
  glide.Kill();
  speed = 0;
}

void ScrollArea::OnLateFrame() {
  if (fingers == 0) {
    // The speed last measured under the finger carries over, which is what makes a flick run on.
    Coast();
  } else if (Time::Delta() > 0) {
    // Smoothing evens out jerky frames: from rest, 10 units in 0.02 seconds measure 500 and give a
    // speed of 300. A frame of no length is left out, as it would divide by zero.
    speed = Lerp(speed, (Offset() - lastOffset) / Time::Delta(), kSpeedSmoothing);
    lastOffset = Offset();
  }
  if (thumb) PlaceThumb();
}

void ScrollArea::Coast() {
  if (glide.IsRunning()) return;
  const float overshoot = Offset() - std::clamp(Offset(), 0.0F, Range());
  if (overshoot != 0) {
    // The exponential makes the return take the same time at any frame rate. It never quite
    // reaches zero, so the last quarter unit is dropped.
    const float left = overshoot * std::exp(-kSpringBack * Time::Delta());
    speed = 0;
    SetOffset(Offset() - overshoot + (std::abs(left) > kRestDistance ? left : 0));
  } else if (std::abs(speed) > kRestSpeed) {
    SetOffset(std::clamp(Offset() + speed * Time::Delta(), 0.0F, Range()));
    speed *= std::exp(-kFriction * Time::Delta());
  }
}

void ScrollArea::PlaceThumb() {
  thumb->GetNode().SetActive(Range() > 0);
  if (Range() == 0) return;
  const int along = axis == Axis::X ? 0 : 1;
  const float track = Size()[along] - 2 * kThumbMargin;

  Vec2 thumbSize = thumb->Size();
  thumbSize[along] = track * VisibleLength() / contentLength;
  thumb->SetSize(thumbSize);

  Vec3 position = thumb->GetNode().LocalPosition();
  // The ends of the track lie half the free length from the middle. With a track of 200 and a
  // thumb of 50 on the Y axis, value 0 puts it at 75 and value 1 at -75. The clamp keeps it on the
  // track while the content is beyond an end.
  position[along] = -Along(Vec2(Clamp01(Value()) - 0.5F)) * (track - thumbSize[along]);
  thumb->GetNode().SetLocalPosition(position);
}

}  // namespace brakkovar
