// Moves a content node along one axis by drag, inertia and the mouse wheel. At the start of the list the
// content is at its parent's origin; it moves left or up from there. Code may move the content directly too.
#pragma once

#include "engine/sprites/Touchable.h"
#include "engine/tween/Tween.h"

namespace brakkovar {

class Sprite;

class ScrollArea : public Touchable {
 public:
  BRAK_NESTED_ENUM(Axis, X, Y);

  float VisibleLength() const;  // unless set, the extent of the hit box
  void SetVisibleLength(float value) { visibleLength = value; }
  float ContentLength() const { return contentLength; }
  void SetContentLength(float value) { contentLength = value; }

  // 0 at the start of the list and 1 at its end.
  float Value() const { return Range() > 0 ? Offset() / Range() : 0; }
  void SetValue(float value) { JumpTo(value * Range()); }
  // Glides to a value over that time, with the default ease, from wherever the content is. A finger, the
  // wheel or a jump stops the glide where it has got to.
  void SlideTo(float value, float seconds);

  // Scrolls so that a touchable of the content is as near the middle as it can be.
  void Reveal(const Touchable& item);
  // Moves on by notches of the mouse wheel.
  void Roll(float notches);
  // The pointer has moved far enough for its press to count as a drag rather than a tap.
  bool IsDragging() const { return isDragging; }

  void Describe(Fields& fields) override;

 private:
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(std::optional<Vec2> point) override;
  void OnLateFrame() override;
  void OnDisable() override;

  float Along(Vec2 vector) const { return axis == Axis::X ? -vector.x : vector.y; }
  float Range() const;
  float Offset() const { return Along(content->LocalPosition()); }
  void SetOffset(float value);
  void JumpTo(float value);
  void Coast();
  void PlaceThumb();

  Axis axis = Axis::Y;
  Ref<Node> content;
  std::optional<float> visibleLength;
  float contentLength = 0;
  Ref<Sprite> thumb;  // optional: shows which part of the content is in view

  int fingers = 0;
  bool isDragging = false;
  float grabbedAt = 0;
  float grabbedOffset = 0;
  float lastOffset = 0;
  float speed = 0;
  Tween glide;
};

}  // namespace brakkovar
