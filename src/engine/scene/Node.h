// An object of the scene: a name, a place in the tree, a transform and the components that give it behaviour.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace brakkovar {

class Component;
struct Prefab;

using LayerMask = unsigned;
inline constexpr LayerMask kAllLayers = ~0U;
constexpr LayerMask MaskOf(int layer) {
  return 1U << layer;
}

// What a node keeps when it moves to another parent.
enum class Keep { LocalTransform, WorldTransform };

class Node final : public Object {
 public:
  ~Node() override;

  // An empty, active node; without a parent, at the top of the current scene.
  static Node& Create(std::string name);
  Node& CreateChild(std::string name);

  // Ends the node and all below it at the end of the frame.
  void Destroy();
  // The same, but the node is deactivated and leaves its parent at once.
  void DestroyNow();
  // Moves the node out of the scene, so that it survives every scene change.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }

  // A node without a layer or a sorting order of its own follows its parent's.
  int Layer() const;
  void SetLayer(int value) { layer = value; }
  void SetLayerRecursively(int value);
  int SortingOrder() const;
  void SetSortingOrder(int value) { sortingOrder = value; }

  bool IsActive() const { return active; }
  // Active, and so is every node above it.
  bool IsActiveInScene() const { return activeInScene; }
  void SetActive(bool value);

  // --- The tree

  Ref<Node> Parent() const { return parent; }
  void SetParent(Node& newParent, Keep keep = Keep::LocalTransform);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
  // A copy, so the tree may change while it is walked.
  std::vector<Ref<Node>> Children() const;
  // A child by name, or a deeper node by a path such as "Panel/Title".
  Ref<Node> Find(std::string_view path) const;
  bool IsWithin(const Node& ancestor) const;  // true for the node itself

  // Calls `visit` for this node and all below it, parents first. The tree must not change meanwhile.
  template <class Visit>
  void ForEachInTree(Visit&& visit) {
    visit(*this);
    for (const auto& child : children) child->ForEachInTree(visit);
  }

  // --- Components

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  T& AddComponent() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }

  // These three include the node itself and inactive nodes.
  template <class T>
  Ref<T> GetComponentInParents() const {
    const Ref<T> own = GetComponent<T>();
    return own || parent == nullptr ? own : parent->GetComponentInParents<T>();
  }

  template <class T>
  Ref<T> GetComponentInChildren() {
    const auto all = GetComponentsInChildren<T>();
    return all.empty() ? Ref<T>() : all.front();
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren() {
    std::vector<Ref<T>> all;
    ForEachInTree([&](Node& node) {
      for (const auto& component : node.components) {
        if (auto* match = dynamic_cast<T*>(component.get())) all.emplace_back(match);
      }
    });
    return all;
  }

  // --- The transform

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(const Quat& value);
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Scale() const;
  void SetPosition(Vec3 value);
  void SetRotation(const Quat& value);

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
  void LookAt(Vec3 point) { SetForward(point - Position()); }
  // Turns about an axis given in world space.
  void Rotate(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }
  void RotateAround(Vec3 pivot, Vec3 axis, float degrees);

  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class PrefabBuilder;
  friend class World;

  explicit Node(std::string name);

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> LeaveParent();
  void Attach(std::unique_ptr<Component> component);
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& affected);
  void MarkMoved();

  std::string name;
  std::string tag;
  std::optional<int> layer;
  std::optional<int> sortingOrder;
  bool active = true;
  bool activeInScene = false;
  const Prefab* origin = nullptr;

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec3 localPosition = kZero;
  Quat localRotation = kNoRotation;
  Vec3 localScale = kOne;
  mutable Mat4 worldMatrix{1};
  mutable bool moved = true;
};

}  // namespace brakkovar
