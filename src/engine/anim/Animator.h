// Plays a model's clips on the nodes below it, as a state machine from data decides. Being disabled forgets
// the state and the parameters. docs/assets.md explains the data.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/StateBehaviour.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class ClipPlayer;
class Model;
struct AnimatorState;
struct StateMachine;
struct Transition;

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // The hash by which behaviours are told of a state: 32-bit FNV-1a.
  static constexpr std::int32_t StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return static_cast<std::int32_t>(hash);
  }

  // A trigger stays set until a transition uses it. While the node is inactive, setting one does nothing.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }

  // The state being played or faded to; empty when there is none.
  std::string_view StateName() const;

  template <class T>
  std::vector<Ref<T>> GetBehaviours() const {
    std::vector<Ref<T>> matches;
    for (const auto& [name, behaviour] : behaviours) {
      if (auto* match = dynamic_cast<T*>(behaviour.get())) matches.emplace_back(match);
    }
    return matches;
  }

  void Describe(Fields& fields) override;

 private:
  struct Parameter {
    float value = 0;
    bool isTrigger = false;
  };

  void OnEnable() override;
  void OnAnimate() override;
  void OnDisable() override;

  void Prepare();
  const Transition* TakeTransition();
  void Enter(int next, float fadeSeconds);
  void Report(void (StateBehaviour::*report)(Animator&, const AnimatorStateInfo&));

  std::shared_ptr<const Model> model;
  std::shared_ptr<const StateMachine> controller;
  float speed = 1;

  std::unique_ptr<ClipPlayer> player;
  std::map<std::string, std::unique_ptr<StateBehaviour>, std::less<>> behaviours;
  std::map<std::string, Parameter, std::less<>> parameters;
  const AnimatorState* state = nullptr;
};

}  // namespace brakkovar
