#include "engine/anim/Animator.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/render/Model.h"

namespace brakkovar {

BRAK_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetTrigger(std::string_view name) {
  if (GetNode().IsActiveInScene()) parameters[std::string(name)] = {1, true};
}

void Animator::ResetTrigger(std::string_view name) {
  parameters.erase(std::string(name));
}

void Animator::SetFloat(std::string_view name, float value) {
  parameters[std::string(name)] = {value, false};
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters.find(name);
  return found != parameters.end() ? found->second.value : 0;
}

std::string_view Animator::StateName() const {
  return state ? state->name : std::string_view();
}

void Animator::Describe(Fields& fields) {
  Value machine;
  std::optional<std::string> clip;
  fields.Bind("controller", machine);
  BRAK_FIELDS(fields, model, clip, speed);
  if (machine.IsNull() && !clip) return;
  controller = clip ? StateMachine::Looping(*clip)
                    : Reading("controller", [&] { return StateMachine::Read(machine); });
  Prepare();
}

// Whatever the controller names and the model or the program lacks is found here, at load time.
void Animator::Prepare() {
  if (!model) throw AssetError("there is no model to animate");
  for (const AnimatorState& each : controller->states) {
    model->ClipNamed(each.clip);
    for (const std::string& name : each.behaviours) {
      if (!behaviours.contains(name)) behaviours[name] = MakeStateBehaviour(name);
    }
  }
  player = std::make_unique<ClipPlayer>(*model, GetNode());
}

// The first pose is struck at once, in case the frame is drawn before the animator's turn has come.
void Animator::OnEnable() {
  if (!controller) return;
  const AnimatorState& first = controller->states[controller->start];
  player->Play(model->ClipNamed(first.clip), first.loop, 0);
  player->Advance(0, 0);
}

void Animator::OnAnimate() {
  if (!controller) return;
  // A trigger that is set before the first frame leads straight to its state, with nothing to fade from.
  const bool isFirstFrame = state == nullptr;
  if (isFirstFrame) Enter(controller->start, 0);
  if (const Transition* transition = TakeTransition()) {
    Enter(transition->to, isFirstFrame ? 0 : transition->fade);
  }
  if (state != nullptr) player->Advance(Time::Delta() * speed, state->speed);
}

void Animator::OnDisable() {
  state = nullptr;
  parameters.clear();
}

const Transition* Animator::TakeTransition() {
  if (state == nullptr) return nullptr;
  for (const auto* transitions : {&controller->fromAnyState, &state->transitions}) {
    for (const Transition& transition : *transitions) {
      if (!transition.Passes(GetFloat(transition.parameter))) continue;
      const auto parameter = parameters.find(transition.parameter);
      if (parameter != parameters.end() && parameter->second.isTrigger) {
        parameters.erase(parameter);
        return &transition;
      }
      // A condition that goes on holding must not restart its state in every frame.
      if (&controller->states[transition.to] != state) return &transition;
    }
  }
  return state->next && player->NormalizedTime() >= 1 ? &*state->next : nullptr;
}

// A behaviour may switch the animator off when it is told, which leaves it without a state.
void Animator::Enter(int next, float fadeSeconds) {
  if (state != nullptr) Report(&StateBehaviour::OnStateExit);
  if (!IsLive()) return;
  state = &controller->states[next];
  player->Play(model->ClipNamed(state->clip), state->loop, fadeSeconds);
  Report(&StateBehaviour::OnStateEnter);
}

void Animator::Report(void (StateBehaviour::*report)(Animator&, const AnimatorStateInfo&)) {
  const AnimatorStateInfo info{StringToHash(state->name), player->NormalizedTime()};
  for (const std::string& name : state->behaviours) {
    Guarded([&] { (*behaviours.at(name).*report)(*this, info); }, [this] { return Whereabouts(this); });
  }
}

}  // namespace brakkovar
