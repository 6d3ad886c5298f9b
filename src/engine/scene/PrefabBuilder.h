// Turns a prefab into nodes: first the whole tree, then every field, and only then the first callback.
#pragma once

#include <vector>

#include "engine/scene/Prefab.h"

namespace brakkovar {

class PrefabBuilder {
 public:
  static Node& Build(const Prefab& prefab, Node& parent);
  static Node& BuildAgain(const Node& original);
  static void BuildScene(const Prefab& prefab, Node& root);

 private:
  struct Binding {
    Component* component;
    const Prefab* prefab;
    const Value::Members::value_type* description;
  };

  static void Fill(const Prefab& prefab, Node& root);
  static void AddNodes(const Prefab& prefab, Node& node, std::vector<Binding>& bindings);
  static void Bind(const Binding& binding, Node& root);
};

}  // namespace brakkovar
