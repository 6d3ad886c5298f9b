/*
 * Building takes two passes over one inactive tree. AddNodes creates the nodes and attaches their
 * components, noting a Binding for each; Bind then fills the fields from those notes with the root
 * at hand, when every node and component already exists. What goes wrong in a component comes out
 * as an AssetError, on which Build takes the half-built tree down again.
 */
#include "engine/scene/PrefabBuilder.h"

#include "engine/scene/World.h"

namespace brakkovar {
namespace {

// The place is only spelled out when something has gone wrong: this runs for every component spawned.
template <class Call>
void AtComponent(const Prefab& prefab, const Node& node, const std::string& className, Call call) {
  try {
    call();
  } catch (const std::exception& error) {
    // Turns any std::exception into an AssetError, the one type that Build catches to clean up.
    throw AssetError(fmt::format("{}: {}: {}: {}", prefab.file, node.Path(), className, error.what()));
  }
}

}  // namespace

Node& Instantiate(std::string_view path, Node& parent) {
  return PrefabBuilder::Build(Prefab::Load(path), parent);
}

Node& Instantiate(std::string_view path) {
  return Instantiate(path, World::Get().Scene());
}

Node& Duplicate(const Node& original) {
  return PrefabBuilder::BuildAgain(original);
}

Node& PrefabBuilder::Build(const Prefab& prefab, Node& parent) {
  Node& root = parent.CreateChild(prefab.name);
  try {
    Fill(prefab, root);
  } catch (const AssetError&) {
    root.DestroyNow();
    throw;
  }
  return root;
}

// Works from the prefab alone, so changes made to the original since it was built are not carried
// over. AddNodes sets the origin of children too, so a node from inside a prefab can be built
// again by itself.
Node& PrefabBuilder::BuildAgain(const Node& original) {
  if (original.origin == nullptr) throw std::logic_error(original.Path() + " comes from no prefab");
  return Build(*original.origin, *original.Parent());
}

void PrefabBuilder::BuildScene(const Prefab& prefab, Node& root) {
  Fill(prefab, root);
}

void PrefabBuilder::Fill(const Prefab& prefab, Node& root) {
  // Must come before AddNodes: on an active node a component could be enabled with its fields
  // still unset.
  root.SetActive(false);
  std::vector<Binding> bindings;
  AddNodes(prefab, root, bindings);
  for (const Binding& binding : bindings) Bind(binding, root);
  root.SetActive(prefab.active);
}

void PrefabBuilder::AddNodes(const Prefab& prefab, Node& node, std::vector<Binding>& bindings) {
  node.origin = &prefab;
  node.tag = prefab.tag;
  node.layer = prefab.layer;
  node.sortingOrder = prefab.order;
  node.SetLocalPosition(prefab.position);
  node.SetLocalRotation(prefab.rotation);
  node.SetLocalScale(prefab.scale);

  for (const auto& description : prefab.components.AsObject()) {
    // A prefab takes a component of its base away by setting it to null.
    if (description.second.IsNull()) continue;
    AtComponent(prefab, node, description.first, [&] { node.Attach(MakeComponent(description.first)); });
    bindings.push_back({node.components.back().get(), &prefab, &description});
  }
  for (const Prefab& childPrefab : prefab.children) {
    Node& child = node.CreateChild(childPrefab.name);
    child.active = childPrefab.active;
    AddNodes(childPrefab, child, bindings);
  }
}

void PrefabBuilder::Bind(const Binding& binding, Node& root) {
  Component& component = *binding.component;
  AtComponent(*binding.prefab, component.GetNode(), binding.description->first, [&] {
    const FieldSource source{binding.description->second, &component.GetNode(), &root};
    Fields fields(source);
    component.Describe(fields);
    bool enabled = true;
    // Bound before RejectUnknown, so that the key counts as known for every class. Without it the
    // component stays enabled.
    fields.Bind("enabled", enabled);
    fields.RejectUnknown();
    if (!enabled) component.SetEnabled(false);
  });
}

}  // namespace brakkovar
