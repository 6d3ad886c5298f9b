// All nodes there are: the current scene and what survives scene changes. It calls their components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"

namespace brakkovar {

class World {
 public:
  World();
  static World& Get();

  // The root of the current scene, named after it, and the root of all that is kept across scenes.
  Node& Scene() const { return *scene; }
  Node& Persistent() const { return *persistent; }

  // Replaces the scene with the prefab "Scenes/<name>" at the end of the next frame, so that whatever
  // covers the change is on screen first.
  void LoadScene(std::string name);
  // Replaces it at once. Only between frames.
  void LoadSceneNow(std::string_view name);
  bool IsLoadingScene() const { return nextScene.has_value(); }
  // Raised once the old scene is gone and before the new one is built: the time to let go of its assets.
  Event<> SceneEnded;

  // The first active node of that name, or the first active component of that class.
  Ref<Node> Find(std::string_view name) const;
  template <class T>
  Ref<T> FindComponent() const {
    for (Component* component : live) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return {};
  }

  // --- The parts of a frame, for the engine's loop

  void RunStarts();
  void RunStep() { CallStarted(&Component::OnStep); }
  void RunFrame() { CallStarted(&Component::OnFrame); }
  void RunAnimation() { CallStarted(&Component::OnAnimate); }
  void RunLateFrame() { CallStarted(&Component::OnLateFrame); }
  Scheduler& Tasks() { return scheduler; }
  void EndFrame();

  void NotifyAppPause(bool paused) { Notify(&Component::OnAppPause, paused); }
  void NotifyAppFocus(bool focused) { Notify(&Component::OnAppFocus, focused); }
  // Disables and destroys everything: the scene first, then what was kept.
  void Clear();

 private:
  friend class Component;
  friend class Node;

  struct SceneRequest {
    std::string name;
    std::int64_t frame;
  };

  static std::unique_ptr<Node> MakeRoot(std::string name, bool active);

  void Enlist(Component& component);
  void Delist(Component& component);
  void DestroyAtEndOfFrame(Node& node) { doomedNodes.emplace_back(node); }
  void RemoveAtEndOfFrame(Component& component) { doomedComponents.emplace_back(component); }
  Node& Graveyard() const { return *graveyard; }

  void CallStarted(void (Component::*callback)());
  void Notify(void (Component::*callback)(bool), bool value);
  void Finish(Node& node);
  void ReplaceRoot(std::unique_ptr<Node>& root, std::string name);
  void DestroyDoomed();
  void CompactLiveList();

  std::unique_ptr<Node> scene;
  std::unique_ptr<Node> persistent;
  std::unique_ptr<Node> graveyard;
  Scheduler scheduler;

  // In the order of enabling. A disabled component leaves a hole until the end of the frame.
  std::vector<Component*> live;
  std::vector<Ref<Component>> awaitingStart;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  std::optional<SceneRequest> nextScene;
};

}  // namespace brakkovar
