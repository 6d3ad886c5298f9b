// Swells the button on its node while it is pressed.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class Button;

class ButtonTween : public Component {
 public:
  void OnPointerDown();
  void OnPointerUp();
  // For code that resizes the button, which would otherwise spring back to the scale that it was made with.
  void SetRestScale(Vec3 scale);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override { GetNode().SetLocalScale(onUpScale); }
  void OnDisable() override;

  bool IsInteractable() const;
  void TweenTo(Vec3 scale);
  Routine Blend();

  Vec3 onDownScale{1.1F};
  float tweenDuration = 0.1F;
  bool canButtonBeHeldDown = true;  // or else it springs back by itself

  Ref<Button> button;
  Vec3 onUpScale = kOne;
  Vec3 tweenStartingScale = kOne;
  Vec3 tweenTargetScale = kOne;
};

}  // namespace brakkovar
