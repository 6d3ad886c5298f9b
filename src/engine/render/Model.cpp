/*
 * Loads glTF models through a shared cache and turns them into prefabs. ImportPrefab, registered
 * for the file ending, loads the model, and AddChildren rebuilds its node tree as child prefabs. A
 * node with a shape gets a renderer that names the model by path and the mesh by index, so the
 * renderer's own fields load the model again through the cache.
 */
#include "engine/render/Model.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Forever.h"
#include "engine/core/Strings.h"
#include "engine/render/AssetCache.h"
#include "engine/render/GltfReader.h"
#include "engine/scene/Prefab.h"

namespace brakkovar {
namespace {

constexpr std::string_view kEnding = ".glb";

// The prefab names the model's meshes and does not hold them, so it can outlive them.
Value DescribeRenderer(const Model& model, const Model::Part& node, const std::string& path) {
  Value fields = Value::Members{{"model", path}, {"mesh", *node.shape}};
  if (node.skin) {
    Value::List joints;
    // Joints are listed in the skin's order by node name, the same name that AddChildren gives the
    // child prefab.
    for (const int joint : model.skins[*node.skin].joints) joints.emplace_back(model.nodes[joint].name);
    fields.Set("skin", *node.skin);
    fields.Set("joints", joints);
    return Value::Members{{"SkinnedMeshRenderer", fields}};
  }
  if (node.range) fields.Set("range", Value::List{node.range->x, node.range->y});
  return Value::Members{{"MeshRenderer", fields}};
}

void AddChildren(Prefab& parent, const Model& model, const std::vector<int>& children) {
  for (const int index : children) {
    const Model::Part& node = model.nodes[index];
    Prefab& child = parent.children.emplace_back();
    // Passed down from the root, so that DescribeRenderer gets the model's path at any depth.
    child.file = parent.file;
    child.name = node.name;
    child.position = node.rest.position;
    child.rotation = node.rest.rotation;
    child.scale = node.rest.scale;
    if (node.shape) child.components = DescribeRenderer(model, node, parent.file);
    AddChildren(child, model, node.children);
  }
}

Prefab ImportPrefab(std::string_view path) {
  const auto model = Model::Load(path);
  Prefab root;
  root.file = path;
  // Takes the name from the path without its ending: "props/crate.glb" becomes "crate".
  root.name = Split(path.substr(0, path.size() - kEnding.size()), '/').back();
  if (!model->clips.empty()) root.components.Set("Animator", Value::Members{{"model", root.file}});
  AddChildren(root, *model, model->roots);
  return root;
}

// Nothing here reads this constant; initialising it is what registers the importer.
[[maybe_unused]] const bool kIsImporterRegistered =
    Prefab::RegisterImporter(std::string(kEnding), ImportPrefab);

}  // namespace

std::shared_ptr<const Model> Model::Load(std::string_view path) {
  // ReadGltf only views the bytes, so the string holding them has to live until the model is
  // built.
  return Forever<AssetCache<const Model>>().Get(path, [&] {
    const std::string file = Assets::Read(path);
    return std::make_shared<const Model>(Reading(path, [&] { return ReadGltf(file); }));
  });
}

void Model::LetGoOfCopies() const {
  for (const Shape& shape : shapes) shape.mesh->LetGoOfCopies();
}

const Model::Shape& Model::ShapeAt(int index) const {
  // With 3 shapes, 0 to 2 pass, while 3 and -1 throw. The index can come straight from a prefab's
  // "mesh" field.
  if (index < 0 || index >= std::ssize(shapes)) {
    throw AssetError(fmt::format("the model has no mesh {}", index));
  }
  return shapes[index];
}

const Skin& Model::SkinAt(int index) const {
  if (index < 0 || index >= std::ssize(skins)) {
    throw AssetError(fmt::format("the model has no skin {}", index));
  }
  return skins[index];
}

const Clip& Model::ClipNamed(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  if (found == clips.end()) throw AssetError(fmt::format("the model has no clip \"{}\"", name));
  return *found;
}

void ReadField(const FieldSource& source, std::shared_ptr<const Model>& field) {
  field = source.value.IsNull() ? nullptr : Model::Load(source.value.AsText());
}

}  // namespace brakkovar
