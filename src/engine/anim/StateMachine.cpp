/*
 * Turns a description into a shared, read-only StateMachine whose transitions point at states by
 * index. The reader binds the top-level fields first and then walks the states in the order their
 * container holds them, so a place in that container is also a place in the finished list, and a
 * transition can lead to a state that has not been read yet. A description that is text is a path,
 * and machines read by path are kept and shared; others are read afresh.
 */
#include "engine/anim/StateMachine.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Forever.h"
#include "engine/scene/Fields.h"

namespace brakkovar {
namespace {

constexpr float kDefaultFade = 0.15F;

class MachineReader {
 public:
  explicit MachineReader(const Value& description) { ReadField(FieldSource{description}, *this); }

  void Describe(Fields& fields) { BRAK_FIELDS(fields, start, fade, behaviours, any, states); }

  std::shared_ptr<const StateMachine> Read() const {
    auto machine = std::make_shared<StateMachine>();
    for (const auto& state : states.AsObject()) {
      machine->states.push_back(Reading(state.first, [&] { return ReadState(state.first, state.second); }));
    }
    if (machine->states.empty()) throw AssetError("there are no states");
    machine->fromAnyState = ReadTransitions(any);
    // The check for no states comes first, so that the default index 0 names a real state.
    machine->start = start ? WayTo(*start).to : 0;
    return machine;
  }

 private:
  AnimatorState ReadState(const std::string& name, const Value& description) const {
    // A state "run" that sets nothing else plays the clip "run" with the machine's behaviours; its
    // own list replaces the machine's.
    AnimatorState state{.name = name, .clip = name, .behaviours = behaviours};
    Value on = Value::Members{};
    Value next;
    float fadeIn = 0;  // the ways to the state pick it up

    const FieldSource source{description};
    Fields fields(source);
    fields.Bind("clip", state.clip);
    fields.Bind("loop", state.loop);
    fields.Bind("speed", state.speed);
    fields.Bind("behaviours", state.behaviours);
    // Bound so that RejectUnknown accepts the field; WayTo takes the value from the raw
    // description instead.
    fields.Bind("fade", fadeIn);
    BRAK_FIELDS(fields, on, next);
    fields.RejectUnknown();

    state.transitions = ReadTransitions(on);
    if (!next.IsNull()) state.next = ReadTransition(next);
    return state;
  }

  std::vector<Transition> ReadTransitions(const Value& byParameter) const {
    std::vector<Transition> transitions;
    for (const auto& [parameter, description] : byParameter.AsObject()) {
      transitions.push_back(ReadTransition(description));
      transitions.back().parameter = parameter;
    }
    return transitions;
  }

  Transition ReadTransition(const Value& description) const {
    if (description.IsText()) return WayTo(description.AsText());
    std::string to;
    const FieldSource source{description};
    Fields fields(source);
    BRAK_FIELDS(fields, to);
    // The target comes first because it supplies the default fade. If the target has 0.3, a
    // transition without a fade takes 0.3 and one that says 0.1 keeps 0.1; if neither has one, the
    // machine's fade counts.
    Transition transition = WayTo(to);
    fields.Bind("fade", transition.fade);
    fields.Bind("above", transition.above);
    fields.Bind("below", transition.below);
    fields.RejectUnknown();
    return transition;
  }

  Transition WayTo(const std::string& name) const {
    const Value::Members& all = states.AsObject();
    const auto found = std::ranges::find(all, name, &Value::Members::value_type::first);
    if (found == all.end()) throw AssetError(fmt::format("no state is named \"{}\"", name));
    const Value* ownFade = found->second.Find("fade");
    return {.to = static_cast<int>(found - all.begin()),
            .fade = ownFade != nullptr ? ownFade->AsFloat() : fade};
  }

  std::optional<std::string> start;
  float fade = kDefaultFade;
  std::vector<std::string> behaviours;
  Value any = Value::Members{};
  Value states = Value::Members{};
};

}  // namespace

// Both bounds are strict: with above 0.5 and below 2, a value of 1 passes, but 0.5 and 2 do not.
// Without bounds, a negative value passes too.
bool Transition::Passes(float value) const {
  if (!above && !below) return value != 0;
  return (!above || value > *above) && (!below || value < *below);
}

std::shared_ptr<const StateMachine> StateMachine::Read(const Value& description) {
  if (!description.IsText()) return MachineReader(description).Read();
  const std::string& path = description.AsText();
  // If reading throws, the slot stays null, and the next call for the path tries again.
  auto& machine = Forever<std::map<std::string, std::shared_ptr<const StateMachine>>>()[path];
  if (!machine) {
    const Value content = Assets::ReadValue(path + ".json");
    machine = Reading(path, [&] { return MachineReader(content).Read(); });
  }
  return machine;
}

std::shared_ptr<const StateMachine> StateMachine::Looping(const std::string& clip) {
  return std::make_shared<StateMachine>(StateMachine{.states = {{.name = clip, .clip = clip, .loop = true}}});
}

}  // namespace brakkovar
