// What drivers and robots have in common: each pose is a named trigger of the model's animator.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brakkovar {

class Animator;

class PoseFacade : public Component {
 public:
  void LeftMove() { Press("LeftMoveTrigger", "LeftMoveBackTrigger"); }
  void LeftMoveBack() { Fire("LeftMoveBackTrigger"); }
  void RightMove() { Press("RightMoveTrigger", "RightMoveBackTrigger"); }
  void RightMoveBack() { Fire("RightMoveBackTrigger"); }
  void Fail() { Fire("FailTrigger"); }

  // The animator's states report here. No pose depends on that.
  void MotionEnterHandler(int /*shortNameHash*/) {}
  void MotionExitHandler(int /*shortNameHash*/) {}

 protected:
  void Fire(std::string_view trigger);
  // Drops a release that is still pending from an earlier tap, so that it does not end the new pose.
  void Press(std::string_view trigger, std::string_view release);

  Ref<Animator> anim;
};

}  // namespace brakkovar
