// Code that an animator's data attaches to states by class name, to hear when they are entered and left.
// An animator has one object of each class that its states name.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"

namespace brakkovar {

class Animator;

struct AnimatorStateInfo {
  std::int32_t shortNameHash = 0;
  float normalizedTime = 0;  // 1 is the end of the clip's first run
};

class StateBehaviour : public Object {
 public:
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

using StateBehaviourFactory = std::unique_ptr<StateBehaviour> (*)();
bool RegisterStateBehaviour(std::string_view name, StateBehaviourFactory factory);
std::unique_ptr<StateBehaviour> MakeStateBehaviour(std::string_view name);  // throws AssetError

}  // namespace brakkovar

// In a behaviour's .cpp file: lets animator data name the class.
#define BRAK_STATE_BEHAVIOUR(Class)                                                 \
  [[maybe_unused]] static const bool kIsRegistered##Class = RegisterStateBehaviour( \
      #Class, []() -> std::unique_ptr<StateBehaviour> { return std::make_unique<Class>(); })
