#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace brakkovar {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Create(std::string name) {
  return World::Get().Scene().CreateChild(std::move(name));
}

Node& Node::CreateChild(std::string childName) {
  Node& child = Adopt(std::unique_ptr<Node>(new Node(std::move(childName))));
  child.RefreshActivity();
  return child;
}

void Node::Destroy() {
  World::Get().DestroyAtEndOfFrame(*this);
}

void Node::DestroyNow() {
  SetActive(false);
  SetParent(World::Get().Graveyard());
  Destroy();
}

void Node::KeepAcrossScenes() {
  SetParent(World::Get().Persistent(), Keep::WorldTransform);
}

std::string Node::Path() const {
  return parent != nullptr ? parent->Path() + "/" + name : name;
}

int Node::Layer() const {
  return layer ? *layer : parent != nullptr ? parent->Layer() : 0;
}

void Node::SetLayerRecursively(int value) {
  ForEachInTree([](Node& node) { node.layer.reset(); });
  layer = value;
}

int Node::SortingOrder() const {
  return sortingOrder ? *sortingOrder : parent != nullptr ? parent->SortingOrder() : 0;
}

void Node::SetActive(bool value) {
  active = value;
  RefreshActivity();
}

// The flags of the whole branch are settled before any component hears of it, and all are created before
// any is enabled, so a callback finds its neighbours ready and may itself switch nodes on or off.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  CollectActivityChanges(affected);
  for (Component* component : affected) component->CreateIfDue();
  for (Component* component : affected) component->UpdateLiveness();
}

void Node::CollectActivityChanges(std::vector<Component*>& affected) {
  const bool wanted = active && (parent == nullptr || parent->activeInScene);
  if (wanted == activeInScene) return;
  activeInScene = wanted;
  for (const auto& component : components) {
    if (!activeInScene) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->CollectActivityChanges(affected);
}

void Node::SetParent(Node& newParent, Keep keep) {
  if (&newParent == parent) return;
  if (parent == nullptr || newParent.IsWithin(*this)) {
    throw std::logic_error(Path() + " cannot move under " + newParent.Path());
  }
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  newParent.Adopt(LeaveParent());
  if (keep == Keep::WorldTransform) {
    const Vec3 parentScale = newParent.Scale();
    for (int axis = 0; axis < 3; ++axis) {
      if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
    }
    SetPosition(position);
    SetRotation(rotation);
  }
  RefreshActivity();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent = this;
  child->MarkMoved();
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::LeaveParent() {
  auto& siblings = std::exchange(parent, nullptr)->children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.emplace_back(*child);
  return copy;
}

Ref<Node> Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? Ref<Node>(*child) : child->Find(path.substr(slash + 1));
  }
  return {};
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  added.node = this;
  added.CreateIfDue();
  added.UpdateLiveness();
}

void Node::SetLocalPosition(Vec3 value) {
  localPosition = value;
  MarkMoved();
}

void Node::SetLocalRotation(const Quat& value) {
  localRotation = value;
  MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
  localScale = value;
  MarkMoved();
}

void Node::MarkMoved() {
  // Everything below a moved node is marked already.
  if (std::exchange(moved, true)) return;
  for (const auto& child : children) child->MarkMoved();
}

const Mat4& Node::WorldMatrix() const {
  if (std::exchange(moved, false)) {
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    worldMatrix = parent != nullptr ? parent->WorldMatrix() * local : local;
  }
  return worldMatrix;
}

Quat Node::Rotation() const {
  return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Node::Scale() const {
  return parent != nullptr ? parent->Scale() * localScale : localScale;
}

void Node::SetPosition(Vec3 value) {
  SetLocalPosition(parent != nullptr ? parent->ToLocal(value) : value);
}

void Node::SetRotation(const Quat& value) {
  SetLocalRotation(glm::normalize(parent != nullptr ? glm::conjugate(parent->Rotation()) * value : value));
}

void Node::RotateAround(Vec3 pivot, Vec3 axis, float degrees) {
  SetPosition(pivot + AngleAxis(degrees, axis) * (Position() - pivot));
  Rotate(axis, degrees);
}

// Undone node by node rather than by inverting the matrix, which a scale of zero would make impossible.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent != nullptr ? parent->ToLocal(worldPoint) : worldPoint;
  Vec3 local = glm::conjugate(localRotation) * (inParent - localPosition);
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
  }
  return local;
}

}  // namespace brakkovar
