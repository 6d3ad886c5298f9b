/*
 * Connects a robot's animator with its MechaAnimatorManager: Init finds the animator and gives
 * each state callback a way back, and the callbacks then pass on the hash of the state entered or
 * left.
 */
#include "race/anim/MechaAnimatorManager.h"

#include "engine/anim/Animator.h"

namespace brakkovar {

BRAK_COMPONENT(MechaAnimatorManager);
BRAK_STATE_BEHAVIOUR(MechaAnimStateCallBack);

void MechaAnimatorManager::Init() {
  anim = GetComponent<Animator>();
  for (const auto& callBack : anim->GetBehaviours<MechaAnimStateCallBack>()) callBack->animControllor = this;
}

void MechaAnimStateCallBack::OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& state) {
  // Empty until Init has run.
  if (animControllor) animControllor->MotionEnterHandler(state.shortNameHash);
}

void MechaAnimStateCallBack::OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& state) {
  if (animControllor) animControllor->MotionExitHandler(state.shortNameHash);
}

}  // namespace brakkovar
