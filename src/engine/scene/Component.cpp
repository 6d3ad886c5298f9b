/*
 * Runs the life cycle of components and their timed work. CreateIfDue, UpdateLiveness and Finish
 * compare the component's flags with the state of its node and make the callbacks that follow:
 * OnCreate, then OnEnable and OnDisable in turn as liveness changes, and OnDestroy last. Routines
 * and delayed calls share the list `tasks` and are told apart by outlastsDeactivation, so stopping
 * by name touches one kind only. A table of factories, filled through BRAK_COMPONENT, makes
 * components by name.
 */
#include "engine/scene/Component.h"

#include <algorithm>
#include <map>

#include "engine/core/Event.h"
#include "engine/core/Forever.h"
#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace brakkovar {
namespace {

using Factories = std::map<std::string, ComponentFactory, std::less<>>;

Routine Delayed(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

Routine Repeated(const Component* owner, float firstDelay, float interval, std::function<void()> call) {
  // Counted from the first call, so that rounding up to whole frames does not add up.
  for (double due = Time::Now() + firstDelay;; due += interval) {
    // With an interval of 0.1, if the call due at 1.0 came at 1.03, the next wait is 0.07.
    co_await Seconds(static_cast<float>(due - Time::Now()));
    Guarded(call, [owner] { return Whereabouts(owner); });
  }
}

}  // namespace

std::string Whereabouts(const Object* object) {
  if (object == nullptr) return "(gone)";
  if (const auto* node = dynamic_cast<const Node*>(object)) return node->Path();
  const std::string type = TypeName(typeid(*object));
  const auto* component = dynamic_cast<const Component*>(object);
  return component != nullptr ? fmt::format("{} ({})", component->GetNode().Path(), type) : type;
}

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
  // A second factory under the same name is not stored, and the answer is then false.
  return Forever<Factories>().emplace(name, factory).second;
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
  const auto& factories = Forever<Factories>();
  const auto found = factories.find(name);
  if (found == factories.end()) throw AssetError("no such component");
  return found->second();
}

void Component::SetEnabled(bool value) {
  enabled = value;
  UpdateLiveness();
}

void Component::Remove() {
  SetEnabled(false);
  World::Get().RemoveAtEndOfFrame(*this);
}

void Component::StartRoutine(std::string name, Routine routine) {
  if (node->IsActiveInScene()) StartTask(std::move(name), std::move(routine), false);
}

void Component::RestartRoutine(std::string name, Routine routine) {
  StopRoutine(name);
  StartRoutine(std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
  // An empty name matches all unnamed routines. Tasks are only marked here, and the next StartTask
  // drops them from the list.
  for (const auto& task : tasks) task->ended |= !task->outlastsDeactivation && task->name == name;
}

void Component::StopAllRoutines() {
  for (const auto& task : tasks) task->ended |= !task->outlastsDeactivation;
}

bool Component::IsRoutineRunning(std::string_view name) const {
  return std::ranges::any_of(tasks, [&](const auto& task) {
    return !task->ended && !task->outlastsDeactivation && task->name == name;
  });
}

void Component::CallAfter(float seconds, std::function<void()> call, std::string name) {
  StartTask(std::move(name), Delayed(seconds, std::move(call)), true);
}

void Component::CallEvery(float firstDelay, float interval, std::function<void()> call, std::string name) {
  StartTask(std::move(name), Repeated(this, firstDelay, interval, std::move(call)), true);
}

void Component::CancelCalls(std::string_view name) {
  for (const auto& task : tasks) task->ended |= task->outlastsDeactivation && task->name == name;
}

void Component::StartTask(std::string name, Routine routine, bool isDelayedCall) {
  if (finished) return;
  std::erase_if(tasks, [](const auto& task) { return task->ended; });
  const auto task = std::make_shared<Task>(*this, std::move(name), std::move(routine), isDelayedCall);
  // Listed before it starts, because a routine runs at once up to its first wait and may already
  // stop itself by name.
  tasks.push_back(task);
  World::Get().Tasks().Start(task);
}

void Component::NotifyTriggerEnter(Collider& other) {
  if (live) Guarded([&] { OnTriggerEnter(other); }, [this] { return Whereabouts(this); });
}

void Component::CreateIfDue() {
  if (created || finished || !node->IsActiveInScene()) return;
  // Set before the call, so that OnCreate cannot bring about a second one. `enabled` is not asked,
  // so a disabled component on an active node is created too.
  created = true;
  Call(&Component::OnCreate);
}

void Component::UpdateLiveness() {
  const bool wanted = created && enabled && !finished && node->IsActiveInScene();
  if (wanted == live) return;
  // Set before the callbacks, so that SetEnabled(false) inside OnEnable sees a change and leads to
  // OnDisable.
  live = wanted;
  if (live) {
    World::Get().Enlist(*this);
    Call(&Component::OnEnable);
  } else {
    World::Get().Delist(*this);
    Call(&Component::OnDisable);
  }
}

void Component::Finish() {
  if (std::exchange(finished, true)) return;
  // With `finished` set this ends liveness, so OnDisable comes before OnDestroy, and StartTask
  // refuses work begun in either.
  UpdateLiveness();
  if (created) Call(&Component::OnDestroy);
  for (const auto& task : tasks) task->ended = true;
}

void Component::Call(void (Component::*callback)()) {
  Guarded([&] { (this->*callback)(); }, [this] { return Whereabouts(this); });
}

}  // namespace brakkovar
