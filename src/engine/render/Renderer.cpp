#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"

namespace brakkovar {
namespace {

// A mesh whose diagonal is a smaller share of the picture's height is not worth drawing.
constexpr float kSpeck = 1.0F / 160;

// Drawing vertices together would bend a texture, and would show through glass.
bool MayBeCoarsened(const std::shared_ptr<Material>& material) {
  return !material->texture && !material->IsTransparent();
}

}  // namespace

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
  // A sky follows the camera, so the place of its node says nothing of its size.
  const bool isSky = materials.front()->shader->role == Shader::Role::Sky;
  const float size = isSky ? 1 : list.ApparentSize(mesh.LocalBounds(), GetNode().WorldMatrix());
  if (size < kSpeck) return;
  const Mesh& form = std::ranges::all_of(materials, MayBeCoarsened) ? mesh.FormAt(size) : mesh;
  for (std::size_t part = 0; part < form.Data().parts.size(); ++part) {
    if (form.Data().parts[part].indexCount == 0) continue;
    const Material& material = *materials[std::min(part, materials.size() - 1)];
    list.AddMesh(form, static_cast<int>(part), material, GetNode().WorldMatrix(), joints, tint);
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
