// The base of all behaviour. A component sits on a node and is called while it is enabled and the node
// is active. An exception that leaves one of its calls ends that call only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace brakkovar {

class Collider;

class Component : public Object {
 public:
  Node& GetNode() const { return *node; }

  template <class T>
  Ref<T> GetComponent() const {
    return node->GetComponent<T>();
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, on a node that is active in the scene.
  bool IsLive() const { return live; }

  // Disables the component at once and takes it off its node at the end of the frame.
  void Remove();

  // A routine runs at once up to its first wait, and ends when the node is deactivated. On an inactive
  // node it does not start.
  void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
  void StartRoutine(std::string name, Routine routine);
  void RestartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Delayed calls go on while the node is inactive, and end with the component.
  void CallAfter(float seconds, std::function<void()> call, std::string name = {});
  void CallEvery(float firstDelay, float interval, std::function<void()> call, std::string name = {});
  void CancelCalls(std::string_view name);

  // Lists what a prefab may set and call, with BRAK_FIELDS and BRAK_ACTIONS.
  virtual void Describe(Fields& /*fields*/) {}

  // For the physics: tells the component that a collider of its node has begun to touch `other`.
  void NotifyTriggerEnter(Collider& other);

 protected:
  virtual void OnCreate() {}  // the node is active for the first time; all fields are bound
  virtual void OnEnable() {}
  virtual void OnStart() {}  // before the first step or frame
  virtual void OnStep() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnFrame() {}
  virtual void OnAnimate() {}  // after routines and tweens: for animators and particles
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only after an OnCreate
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}

 private:
  friend class Node;
  friend class World;

  void CreateIfDue();
  void UpdateLiveness();
  void Finish();
  void Call(void (Component::*callback)());
  void StartTask(std::string name, Routine routine, bool isDelayedCall);

  Node* node = nullptr;
  std::vector<std::shared_ptr<Task>> tasks;
  std::size_t liveIndex = 0;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool finished = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory factory);
std::unique_ptr<Component> MakeComponent(std::string_view name);  // throws AssetError

}  // namespace brakkovar

// In a component's .cpp file: lets prefabs name the class.
#define BRAK_COMPONENT(Class)                               \
  [[maybe_unused]] static const bool kIsRegistered##Class = \
      RegisterComponent(#Class, []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })
