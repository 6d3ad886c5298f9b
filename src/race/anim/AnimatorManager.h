// The poses of a driver, in the race and in the menus. While the model is hidden they do nothing.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/StateBehaviour.h"
#include "race/anim/PoseFacade.h"

namespace brakkovar {

struct AnimatorNameDefine {
  static constexpr int RunState = Animator::StringToHash("Run");
  static constexpr int Attack1State = Animator::StringToHash("Attack1");
  static constexpr int Attack2State = Animator::StringToHash("Attack2");
  static constexpr int Attack3State = Animator::StringToHash("Attack3");
  static constexpr int SpeedUpBackState = Animator::StringToHash("jiasuback");
  static constexpr int ChuChangkState = Animator::StringToHash("chuchang");
};

class AnimatorManager : public PoseFacade {
 public:
  enum class AttackState { NoneAttack, Attack1, Attack2, Attack3 };

  void Init();

  void Setting() { Fire("SittingTrigger"); }
  // The two showcase poses in turn.
  void Show();
  void Show1() { Fire("ShowTrigger1"); }
  void Show2() { Fire("ShowTrigger2"); }
  void SpeedUp() { Press("SpeedUpTrigger", "SpeedUpBackTrigger"); }
  void SpeedUpBack() { Fire("SpeedUpBackTrigger"); }
  void PettyAction() { Fire("PettyActionTrigger"); }
  void Crash() { Fire("CrashTrigger"); }
  void Win() { Fire("WinTrigger"); }

  // The next blow of a chain of three.
  void Attack();
  void ResetAttackState() { attackState = AttackState::NoneAttack; }

  void SetSpeed(float speed) { anim->SetSpeed(speed); }
  Routine ResetFloatValue(std::string key, float value, float time);
  Routine ResetBoolValue(std::string key, bool value, float time);

  AttackState attackState = AttackState::NoneAttack;

 private:
  int showCount = 1;
};

class AnimatorStateCallBack : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

  Ref<AnimatorManager> animatorController;
};

}  // namespace brakkovar
