// The poses of a robot.
#pragma once

#include "engine/anim/StateBehaviour.h"
#include "race/anim/PoseFacade.h"

namespace brakkovar {

// Adds the robot's own poses to the shared ones. Each goes through Fire, so it is skipped while
// the node is inactive, and needs Init to have set `anim`.
class MechaAnimatorManager : public PoseFacade {
 public:
  void Init();

  void Open() { Fire("OpenTrigger"); }
  void Idle() { Fire("IdleTrigger"); }
  void Show() { Fire("ShowTrigger"); }
  void Attack() { Fire("AttackTrigger"); }
  void BeAttack() { Fire("BeAttackTrigger"); }
};

class MechaAnimStateCallBack : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

  // Set by MechaAnimatorManager::Init; while it is empty, state changes are not passed on.
  Ref<MechaAnimatorManager> animControllor;
};

}  // namespace brakkovar
