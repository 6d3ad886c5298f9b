// The states of an animator and the ways between them, as data. docs/assets.md explains the format.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brakkovar {

class Value;

struct Transition {
  bool Passes(float value) const;

  std::string parameter;  // empty for the way on at the end of a clip
  int to = 0;
  float fade = 0;
  std::optional<float> above;
  std::optional<float> below;
};

struct AnimatorState {
  std::string name;
  std::string clip;
  bool loop = false;
  float speed = 1;
  std::vector<std::string> behaviours;
  std::vector<Transition> transitions;
  std::optional<Transition> next;
};

struct StateMachine {
  // From the machine itself, or from the path of its file. Throws AssetError.
  static std::shared_ptr<const StateMachine> Read(const Value& description);
  static std::shared_ptr<const StateMachine> Looping(const std::string& clip);

  std::vector<AnimatorState> states;
  std::vector<Transition> fromAnyState;
  int start = 0;
};

}  // namespace brakkovar
