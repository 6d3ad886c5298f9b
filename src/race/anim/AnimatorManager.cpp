/*
 * Picks the animator triggers for a driver's showcase and attack poses and sets animator
 * parameters after a delay. Init must run first, as it finds the animator and links its state
 * callbacks to this object.
 */
#include "race/anim/AnimatorManager.h"

#include <fmt/core.h>

namespace brakkovar {

BRAK_COMPONENT(AnimatorManager);
BRAK_STATE_BEHAVIOUR(AnimatorStateCallBack);

void AnimatorManager::Init() {
  anim = GetComponent<Animator>();
  for (const auto& callBack : anim->GetBehaviours<AnimatorStateCallBack>()) {
    callBack->animatorController = this;
  }
}

void AnimatorManager::Show() {
  if (!GetNode().IsActiveInScene()) return;
  showCount == 1 ? Show1() : Show2();
  // Flips between 1 and -2, so Show1 and Show2 alternate. A call while hidden returns earlier and
  // does not use up a turn.
  showCount = ~showCount;
}

void AnimatorManager::Attack() {
  CancelCalls("ResetAttackState");
  if (attackState != AttackState::Attack3) {
    // NoneAttack is 0 and gives "Attack1Trigger"; Attack2 gives "Attack3Trigger".
    Fire(fmt::format("Attack{}Trigger", static_cast<int>(attackState) + 1));
  }
}

// The key is taken by value because the coroutine outlives the call; a view could dangle after the
// wait.
Routine AnimatorManager::ResetFloatValue(std::string key, float value, float time) {
  co_await Seconds(time);
  anim->SetFloat(key, value);
}

Routine AnimatorManager::ResetBoolValue(std::string key, bool value, float time) {
  co_await Seconds(time);
  anim->SetBool(key, value);
}

void AnimatorStateCallBack::OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& state) {
  if (animatorController) animatorController->MotionEnterHandler(state.shortNameHash);
}

void AnimatorStateCallBack::OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& state) {
  if (animatorController) animatorController->MotionExitHandler(state.shortNameHash);
}

}  // namespace brakkovar
