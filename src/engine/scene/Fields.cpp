#include "engine/scene/Fields.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brakkovar {
namespace {

// The nodes below `scope` from which `path` leads somewhere. A path that starts at a child wins outright.
std::vector<Node*> Matches(Node& scope, std::string_view path) {
  if (const Ref<Node> direct = scope.Find(path)) return {direct.Get()};
  std::vector<Node*> matches;
  scope.ForEachInTree([&](Node& node) {
    if (const Ref<Node> found = node.Find(path)) matches.push_back(found.Get());
  });
  return matches;
}

template <class Vector>
void ReadNumbers(const Value& value, Vector& vector, int fewest) {
  const Value::List& list = value.AsList();
  const int count = static_cast<int>(list.size());
  if (count < fewest || count > Vector::length()) {
    throw AssetError(fmt::format("expected {} numbers", Vector::length()));
  }
  for (int i = 0; i < count; ++i) vector[i] = list[static_cast<std::size_t>(i)].AsFloat();
}

Color ParseColor(std::string text) {
  constexpr std::size_t kLengthWithAlpha = 9;
  if (text.size() == kLengthWithAlpha - 2) text += "ff";
  const char* end = text.data() + text.size();
  unsigned bits = 0;
  if (text.size() != kLengthWithAlpha || text[0] != '#' ||
      std::from_chars(&text[1], end, bits, 16).ptr != end) {
    throw AssetError("expected a colour such as \"#ffcc00\"");
  }
  return Color(bits >> 24, (bits >> 16) & 0xFF, (bits >> 8) & 0xFF, bits & 0xFF) / 255.0F;
}

}  // namespace

Node& FieldSource::NamedNode() const {
  const std::string& path = value.AsText();
  if (node != nullptr && path == ".") return *node;
  for (Node* scope = node; scope != nullptr; scope = scope == root ? nullptr : scope->Parent().Get()) {
    const std::vector<Node*> matches = Matches(*scope, path);
    if (matches.size() == 1) return *matches.front();
    if (!matches.empty()) throw AssetError(fmt::format("several nodes are named \"{}\"", path));
    if (scope->Name() == path) return *scope;
  }
  throw AssetError(fmt::format("no node is named \"{}\"", path));
}

void Action::operator()() const {
  if (target) Guarded(call, [this] { return Whereabouts(target.Get()); });
}

const Value* Fields::Take(std::string_view name) {
  const Value* value = source != nullptr ? source->value.Find(name) : nullptr;
  if (value != nullptr) taken.push_back(value);
  return value;
}

void Fields::RejectUnknown() const {
  for (const auto& [name, value] : source->value.AsObject()) {
    if (std::ranges::find(taken, &value) == taken.end()) throw AssetError(name + ": no such field");
  }
}

void ReadField(const FieldSource& source, bool& field) {
  field = source.value.AsBool();
}

void ReadField(const FieldSource& source, int& field) {
  field = source.value.AsInt();
}

void ReadField(const FieldSource& source, float& field) {
  field = source.value.AsFloat();
}

void ReadField(const FieldSource& source, std::string& field) {
  field = source.value.AsText();
}

void ReadField(const FieldSource& source, Vec2& field) {
  if (source.value.IsNumber()) {
    field = Vec2(source.value.AsFloat());
  } else {
    ReadNumbers(source.value, field, 2);
  }
}

void ReadField(const FieldSource& source, Vec3& field) {
  if (source.value.IsNumber()) {
    field = Vec3(source.value.AsFloat());
  } else {
    ReadNumbers(source.value, field, 2);
  }
}

void ReadField(const FieldSource& source, Vec4& field) {
  if (source.value.IsText()) {
    field = ParseColor(source.value.AsText());
  } else {
    ReadNumbers(source.value, field, 4);
  }
}

void ReadField(const FieldSource& source, Rect& field) {
  Vec4 numbers{};
  ReadNumbers(source.value, numbers, 4);
  field = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadField(const FieldSource& source, Value& field) {
  field = source.value;
}

void ReadField(const FieldSource& source, Action& field) {
  if (source.value.IsNull()) return;
  const std::string& name = source.value.AsText();
  for (const Node* node = source.node; node != nullptr; node = node->Parent().Get()) {
    for (const auto& component : node->Components()) {
      Fields search(name);
      component->Describe(search);
      if (!search.FoundAction()) continue;
      field = Action(component.get(), search.FoundAction());
      return;
    }
  }
  throw AssetError(fmt::format("no component here or above has the action \"{}\"", name));
}

void ReadField(const FieldSource& source, Ref<Node>& field) {
  if (!source.value.IsNull()) field = source.NamedNode();
}

}  // namespace brakkovar
