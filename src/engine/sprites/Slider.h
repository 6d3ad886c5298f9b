// A horizontal slider from 0 to 1. It is a button, so it reports when it is taken hold of and let go.
#pragma once

#include "engine/sprites/Button.h"

namespace brakkovar {

class Sprite;

class Slider : public Button {
 public:
  float Value() const { return value; }
  void SetValue(float position);

  bool HasClickAction() const override { return true; }
  bool Nudge(int direction) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { SetValue(value); }
  void OnPointerMoved() override;

  float value = 0;
  float travel = 200;  // of the knob, centred on the node
  Ref<Node> knob;
  Ref<Sprite> fill;  // reaches from its own place, its left end, to the knob
};

}  // namespace brakkovar
