// Keeps a decoration alive: it turns, bobs and pulses, in any mix, around the pose that its prefab gives it.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class IdleMotion : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  float spin = 0;    // degrees a second, anticlockwise
  Vec3 bob = kZero;  // how far it swings to either side
  float pulse = 0;   // the share by which it swells and shrinks
  float period = 2;  // seconds, of both

  float elapsed = 0;
  float swing = 0;
};

}  // namespace brakkovar
