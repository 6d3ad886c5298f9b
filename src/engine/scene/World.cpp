/*
 * Holds the root nodes and decides when components are called and when doomed ones go. Enabled
 * components join the live list, get OnStart before their first frame callback, and leave a null
 * behind when they are disabled. Deferred destruction is queued during the frame; EndFrame carries
 * it out, then changes the scene if a request is due, and closes the gaps in the live list last.
 */
#include "engine/scene/World.h"

#include "engine/core/Forever.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabBuilder.h"

namespace brakkovar {
namespace {

// Searches depth first, a parent before its children; an inactive node hides its whole subtree.
Ref<Node> FindActive(Node& node, std::string_view name) {
  if (!node.IsActive()) return {};
  if (node.Name() == name) return node;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const Ref<Node> found = FindActive(node.Child(i), name)) return found;
  }
  return {};
}

}  // namespace

World::World()
    : scene(MakeRoot("Scene", true)),
      persistent(MakeRoot("Persistent", true)),
      graveyard(MakeRoot("Destroyed", false)) {}

World& World::Get() {
  return Forever<World>();
}

std::unique_ptr<Node> World::MakeRoot(std::string name, bool active) {
  std::unique_ptr<Node> root(new Node(std::move(name)));
  root->SetActive(active);
  return root;
}

void World::LoadScene(std::string name) {
  // Requested in frame 7, the scene loads in the EndFrame of frame 8, since 7 < 7 fails and 7 < 8
  // holds. A second request replaces the first and restarts the wait.
  nextScene = SceneRequest{std::move(name), Time::FrameCount()};
}

void World::LoadSceneNow(std::string_view name) {
  // Read first: a scene file that does not load leaves the old scene standing.
  const Prefab& prefab = Prefab::Load("Scenes/" + std::string(name));
  ReplaceRoot(scene, std::string(name));
  SceneEnded.Raise();
  PrefabBuilder::BuildScene(prefab, *scene);
}

Ref<Node> World::Find(std::string_view name) const {
  const Ref<Node> inScene = FindActive(*scene, name);
  return inScene ? inScene : FindActive(*persistent, name);
}

void World::Enlist(Component& component) {
  component.liveIndex = live.size();
  live.push_back(&component);
  if (!component.started) awaitingStart.emplace_back(component);
}

void World::Delist(Component& component) {
  // A hole instead of an erase keeps the running loops and the liveIndex of the other components
  // right.
  live[component.liveIndex] = nullptr;
}

void World::RunStarts() {
  // By index: a start may enable more components, which then start in this pass too.
  for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
    Component* component = awaitingStart[i].Get();
    // A component disabled before its turn is dropped here and enlisted again when next enabled;
    // one that is listed twice starts only once.
    if (component == nullptr || !component->live || component->started) continue;
    component->started = true;
    component->Call(&Component::OnStart);
  }
  awaitingStart.clear();
}

void World::CallStarted(void (Component::*callback)()) {
  RunStarts();
  // Components enabled during this pass lie beyond the count and wait for the next pass.
  const std::size_t count = live.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (live[i] != nullptr && live[i]->started) live[i]->Call(callback);
  }
}

void World::Notify(void (Component::*callback)(bool), bool value) {
  const std::size_t count = live.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = live[i];
    if (component == nullptr) continue;
    Guarded([&] { (component->*callback)(value); }, [&] { return Whereabouts(component); });
  }
}

void World::EndFrame() {
  DestroyDoomed();
  if (nextScene && nextScene->frame < Time::FrameCount()) {
    // Emptied before loading, so a failed load is not tried again, and a LoadScene called while
    // the new scene is built stays as a fresh request.
    const std::string name = std::exchange(nextScene, std::nullopt)->name;
    Guarded([&] { LoadSceneNow(name); }, [] { return "loading a scene"; });
  }
  scheduler.DropEnded();
  CompactLiveList();
}

void World::Clear() {
  nextScene.reset();
  DestroyDoomed();
  ReplaceRoot(scene, "Scene");
  ReplaceRoot(persistent, "Persistent");
  SceneEnded.Raise();
}

// Gives every component below `node` its last calls, while all of them can still reach one another.
void World::Finish(Node& node) {
  node.SetActive(false);
  for (const Ref<Component>& component : node.GetComponentsInChildren<Component>()) component->Finish();
  scheduler.DropEnded();
}

void World::ReplaceRoot(std::unique_ptr<Node>& root, std::string name) {
  // The new root is in place first, so that what a last call creates has somewhere to go.
  const std::unique_ptr<Node> old = std::exchange(root, MakeRoot(std::move(name), true));
  Finish(*old);
}

void World::DestroyDoomed() {
  // Last calls may doom more; that lands in the emptied lists and is taken in a further round.
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      component->Finish();
      std::erase_if(component->node->components,
                    [removed = component.Get()](const auto& held) { return held.get() == removed; });
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
      // The reference is empty when the node already went with its parent or was listed twice.
      if (!node || node->parent == nullptr) continue;
      Finish(*node);
      node->LeaveParent();
    }
  }
}

void World::CompactLiveList() {
  if (std::erase(live, nullptr) == 0) return;
  // [A, null, C] has become [A, C], so C's liveIndex goes from 2 to 1; Delist would otherwise
  // clear the wrong slot.
  for (std::size_t i = 0; i < live.size(); ++i) live[i]->liveIndex = i;
}

}  // namespace brakkovar
