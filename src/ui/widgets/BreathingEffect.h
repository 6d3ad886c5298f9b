// Makes a button pulse, where the edition and the save allow it.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class BreathingEffect : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { originalScale = GetNode().LocalScale(); }
  void OnEnable() override { RestartRoutine("Breathe", Breathe()); }
  void OnDisable() override;
  Routine Breathe();

  float ScaleValue = 0.1F;
  float ScaleDuration = 0.8F;
  Vec3 originalScale = kOne;
};

}  // namespace brakkovar
