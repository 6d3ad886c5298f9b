#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"

namespace brakkovar {

void Renderer::SetSharedMaterials(MaterialList value) {
  materials = std::move(value);
  std::erase(materials, nullptr);
  ownsMaterials = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
  SetSharedMaterials({std::move(value)});
}

const Renderer::MaterialList& Renderer::OwnMaterials() {
  if (!ownsMaterials) {
    for (auto& material : materials) material = std::make_shared<Material>(*material);
    ownsMaterials = true;
  }
  return materials;
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
  OwnMaterials();
  return SharedMaterial();
}

void Renderer::SubmitParts(DrawList& list, const Mesh& mesh, std::span<const Mat4> joints,
                           const Color& tint) const {
  if (materials.empty()) return;
  for (std::size_t part = 0; part < mesh.Data().parts.size(); ++part) {
    const Material& material = *materials[std::min(part, materials.size() - 1)];
    list.AddMesh(mesh, static_cast<int>(part), material, GetNode().WorldMatrix(), joints, tint);
  }
}

void Renderer::Describe(Fields& fields) {
  MaterialList given;
  std::shared_ptr<Material> material;
  fields.Bind("materials", given);
  BRAK_FIELDS(fields, material, sortingOrder);
  if (material) given = {material};
  if (!given.empty()) SetSharedMaterials(std::move(given));
}

}  // namespace brakkovar
