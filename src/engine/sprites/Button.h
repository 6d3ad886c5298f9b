// A touchable that reports presses, releases and clicks, to the actions its prefab names and to subscribers.
// A click is a press that is released over the button. With several fingers on it, the first presses it and
// the last releases it.
#pragma once

#include "engine/core/Event.h"
#include "engine/sprites/Touchable.h"

namespace brakkovar {

class Button : public Touchable {
 public:
  Event<> Pressed;
  Event<> Released;
  Event<> Clicked;

  bool IsPressed() const { return fingers > 0; }
  // Where the pointer was at the last press, move or release, in world units.
  Vec2 PointerPosition() const { return pointer; }

  virtual bool HasClickAction() const { return click || Clicked.HasHandlers(); }
  // The component whose action a click calls, if the prefab names one.
  Ref<Component> ClickTarget() const { return click.Target(); }

  // Whether the prefab names that action for a click or a press.
  bool Calls(std::string_view action) const { return clickName == action || downName == action; }

  // A press, a release and a click, whether or not the button could be reached.
  void SimulateClick();
  // Offers the button a left (-1) or right (1) key; true when it has a use for it.
  virtual bool Nudge(int /*direction*/) { return false; }

  void Describe(Fields& fields) override;

 protected:
  void Press();
  void Release();
  virtual void OnClick() {}
  virtual void OnPointerMoved() {}

 private:
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(std::optional<Vec2> point) override;
  void Click();

  Action click;
  Action down;
  Action up;
  std::optional<std::string> clickName;
  std::optional<std::string> downName;

  int fingers = 0;
  Vec2 pointer{0};
};

}  // namespace brakkovar
