// A tree of nodes as a file under assets/ describes it, with its bases already folded in.
// docs/architecture.md explains the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace brakkovar {

struct Prefab {
  using Importer = Prefab (*)(std::string_view path);

  // "UI/YellowButton" is the file UI/YellowButton.json. A prefab is read once and kept. Throws AssetError.
  static const Prefab& Load(std::string_view path);
  // Makes `json` the prefab of that path, in place of any file.
  static const Prefab& Define(std::string_view path, std::string_view json);
  static bool Exists(std::string_view path);
  // Lets files of another kind, named with their ending (".glb"), serve as prefabs.
  static bool RegisterImporter(std::string ending, Importer importer);

  std::string file;
  std::string name;
  std::string tag;
  std::optional<int> layer;
  std::optional<int> order;
  bool active = true;
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;
  Value components = Value::Members{};  // class name to field values
  Value exposes = Value::Members{};     // shorthand to the fields that it sets
  std::vector<Prefab> children;
};

// Builds a prefab under `parent`, or at the top of the current scene. Throws AssetError and then leaves
// nothing behind.
Node& Instantiate(std::string_view path, Node& parent);
Node& Instantiate(std::string_view path);
// Builds another node as the prefab of `original` describes it, beside the original.
Node& Duplicate(const Node& original);

}  // namespace brakkovar
