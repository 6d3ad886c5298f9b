#include "engine/sprites/Button.h"

namespace brakkovar {
namespace {

void Report(const Button& button, const Event<>& event, const Action& action) {
  event.Raise();
  Guarded(action, [&] { return Whereabouts(&button); });
}

}  // namespace

BRAK_COMPONENT(Button);

void Button::Describe(Fields& fields) {
  Touchable::Describe(fields);
  BRAK_FIELDS(fields, click, down, up);
  fields.Bind("click", clickName);
  fields.Bind("down", downName);
}

void Button::SimulateClick() {
  pointer = Centre();
  Press();
  Release();
  Click();
}

void Button::Press() {
  if (++fingers == 1) Report(*this, Pressed, down);
}

void Button::Release() {
  if (--fingers == 0) Report(*this, Released, up);
}

void Button::Click() {
  Guarded([this] { OnClick(); }, [this] { return Whereabouts(this); });
  Report(*this, Clicked, click);
}

void Button::OnPress(Vec2 point) {
  OnDrag(point);
  Press();
}

void Button::OnDrag(Vec2 point) {
  pointer = point;
  // Guarded here, so that a press still counts its finger when the kind of button fails at the move.
  Guarded([this] { OnPointerMoved(); }, [this] { return Whereabouts(this); });
}

void Button::OnRelease(std::optional<Vec2> point) {
  pointer = point.value_or(pointer);
  // Decided first: the release may well shrink the button from under the finger.
  const bool isClick = point && fingers == 1 && Responds() && Covers(*point);
  Release();
  if (isClick) Click();
}

}  // namespace brakkovar
