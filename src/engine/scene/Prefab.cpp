#include "engine/scene/Prefab.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/core/Assets.h"
#include "engine/core/Forever.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"

namespace brakkovar {
namespace {

struct Library {
  std::map<std::string, Prefab, std::less<>> prefabs;
  std::map<std::string, Prefab::Importer> importers;
  std::vector<std::string> beingRead;
};

Prefab::Importer ImporterFor(std::string_view path) {
  for (const auto& [ending, importer] : Forever<Library>().importers) {
    if (path.ends_with(ending)) return importer;
  }
  return nullptr;
}

Prefab* FindChild(Prefab& parent, std::string_view name) {
  const auto found = std::ranges::find(parent.children, name, &Prefab::name);
  return found != parent.children.end() ? &*found : nullptr;
}

template <class T>
T ReadAs(const Value& value, T result = {}) {
  ReadField(FieldSource{value}, result);
  return result;
}

int ReadLayer(const Value& value) {
  constexpr int kLayerCount = 32;
  if (value.AsInt() < 0 || value.AsInt() >= kLayerCount) throw AssetError("expected a layer from 0 to 31");
  return value.AsInt();
}

void ApplyKey(Prefab& node, std::string_view key, const Value& value);

// A target is "Component.field" or a key of the node, after "Path/To/Child:" when it is on a child.
void ApplyToTarget(Prefab& root, std::string_view target, const Value& value) {
  Prefab* node = &root;
  if (const auto colon = target.find(':'); colon != std::string_view::npos) {
    for (const std::string_view name : Split(target.substr(0, colon), '/')) {
      node = FindChild(*node, name);
      if (node == nullptr) throw AssetError(fmt::format("\"{}\" names no child", target));
    }
    target.remove_prefix(colon + 1);
  }
  const auto dot = target.find('.');
  if (dot == std::string_view::npos) {
    if (node == &root && root.exposes.Find(target) != nullptr) {
      throw AssetError("a shorthand names a shorthand");
    }
    ApplyKey(*node, target, value);
    return;
  }
  Value field;
  field.Set(target.substr(dot + 1), value);
  Value component;
  component.Set(target.substr(0, dot), field);
  node->components.Merge(component);
}

void ApplyShorthand(Prefab& node, std::string_view key, const Value& value) {
  const Value* targets = node.exposes.Find(key);
  if (targets == nullptr) throw AssetError("no such key");
  for (const Value& target : targets->IsList() ? targets->AsList() : Value::List{*targets}) {
    ApplyToTarget(node, target.AsText(), value);
  }
}

void ApplyKey(Prefab& node, std::string_view key, const Value& value) {
  if (key == "tag") {
    node.tag = value.AsText();
  } else if (key == "layer") {
    node.layer = ReadLayer(value);
  } else if (key == "order") {
    node.order = value.AsInt();
  } else if (key == "active") {
    node.active = value.AsBool();
  } else if (key == "at") {
    node.position = ReadAs(value, kZero);
  } else if (key == "rotation") {
    node.rotation = FromEuler(value.IsNumber() ? Vec3(0, 0, value.AsFloat()) : ReadAs(value, kZero));
  } else if (key == "scale") {
    node.scale = ReadAs(value, kOne);
  } else {
    ApplyShorthand(node, key, value);
  }
}

void ApplyNode(Prefab& node, const Value& description, std::string_view file);

// A child that bears the name of one from the base changes that one; any other is added.
void ApplyChildren(Prefab& node, const Value& descriptions, std::string_view file) {
  std::vector<std::string_view> seen;
  for (const Value& description : descriptions.AsList()) {
    const std::string& name = description.At("name").AsText();
    Reading(name, [&] {
      if (std::ranges::find(seen, name) != seen.end()) throw AssetError("two children have this name");
      seen.push_back(name);
      Prefab* child = FindChild(node, name);
      ApplyNode(child != nullptr ? *child : node.children.emplace_back(), description, file);
    });
  }
}

void ApplyNode(Prefab& node, const Value& description, std::string_view file) {
  if (const Value* base = description.Find("base")) node = Prefab::Load(base->AsText());
  node.file = file;
  if (const Value* name = description.Find("name")) node.name = name->AsText();
  if (const Value* components = description.Find("components")) node.components.Merge(components->AsObject());
  if (const Value* exposes = description.Find("exposes")) node.exposes.Merge(exposes->AsObject());
  if (const Value* children = description.Find("children")) ApplyChildren(node, *children, file);

  for (const auto& member : description.AsObject()) {
    const std::string& key = member.first;
    if (key == "base" || key == "name" || key == "components" || key == "exposes" || key == "children") {
      continue;
    }
    Reading(key, [&] { ApplyKey(node, key, member.second); });
  }
}

Prefab Parse(std::string_view path, std::string_view json) {
  return Reading(path, [&] {
    const Value description = Value::Parse(json);
    Prefab prefab;
    ApplyNode(prefab, description, path);
    if (description.Find("name") == nullptr) prefab.name = Split(path, '/').back();
    return prefab;
  });
}

// Catches a prefab that builds on itself.
class ReadingMark {
 public:
  explicit ReadingMark(std::string_view path) {
    if (std::ranges::find(paths, path) != paths.end()) {
      throw AssetError(fmt::format("{} builds on itself", path));
    }
    paths.emplace_back(path);
  }
  ~ReadingMark() { paths.pop_back(); }

 private:
  std::vector<std::string>& paths = Forever<Library>().beingRead;
};

}  // namespace

const Prefab& Prefab::Load(std::string_view path) {
  auto& prefabs = Forever<Library>().prefabs;
  if (const auto found = prefabs.find(path); found != prefabs.end()) return found->second;
  const ReadingMark mark(path);
  if (const Importer importer = ImporterFor(path)) return prefabs.emplace(path, importer(path)).first->second;
  return Define(path, Assets::Read(fmt::format("{}.json", path)));
}

const Prefab& Prefab::Define(std::string_view path, std::string_view json) {
  const auto [place, isNew] = Forever<Library>().prefabs.emplace(path, Parse(path, json));
  if (!isNew) throw AssetError(fmt::format("{} is in use already", path));
  return place->second;
}

bool Prefab::Exists(std::string_view path) {
  if (Forever<Library>().prefabs.contains(path)) return true;
  return ImporterFor(path) != nullptr ? Assets::Exists(path) : Assets::Exists(fmt::format("{}.json", path));
}

bool Prefab::RegisterImporter(std::string ending, Importer importer) {
  return Forever<Library>().importers.emplace(std::move(ending), importer).second;
}

}  // namespace brakkovar
