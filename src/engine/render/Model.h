// What a glTF file holds, turned into game space. As a prefab, the file's nodes are the children of the root.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace brakkovar {

struct Skin {
  static constexpr int kMaxJoints = 48;

  std::vector<int> joints;  // nodes of the model
  std::vector<Mat4> inverseBinds;
};

class Model {
 public:
  struct Shape {
    std::unique_ptr<const Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;  // one for each part
  };

  struct Part {
    std::string name;  // unique in the model
    Pose rest;
    std::optional<int> shape;
    std::optional<int> skin;
    std::optional<Vec2> range;
    std::vector<int> children;
  };

  // A .glb file of the assets, shared by all who ask. Throws an AssetError that names the file.
  static std::shared_ptr<const Model> Load(std::string_view path);

  // These throw AssetError when there is no such thing.
  const Shape& ShapeAt(int index) const;
  const Skin& SkinAt(int index) const;
  const Clip& ClipNamed(std::string_view name) const;

  std::size_t Bytes() const { return bytes; }
  // Of its meshes, while nothing shows it.
  void LetGoOfCopies() const;

  std::vector<Part> nodes;
  std::vector<int> roots;
  std::vector<Shape> shapes;
  std::vector<Skin> skins;
  std::vector<Clip> clips;
  std::size_t bytes = 0;  // roughly, with its textures
};

void ReadField(const FieldSource& source, std::shared_ptr<const Model>& field);

}  // namespace brakkovar
