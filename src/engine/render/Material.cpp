/*
 * Loads materials by path or from inline descriptions, and fills fields that name a material, a
 * texture or a shader. A path leads to one shared material for as long as somebody holds it, while
 * an inline object becomes a new material each time it is read.
 */
#include "engine/render/Material.h"

#include "engine/core/Assets.h"
#include "engine/core/Forever.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/scene/Fields.h"

namespace brakkovar {
namespace {

std::shared_ptr<Material> ReadMaterial(const Value& description) {
  auto material = std::make_shared<Material>();
  ReadField(FieldSource{description}, *material);
  return material;
}

}  // namespace

std::shared_ptr<Material> Material::Load(std::string_view path) {
  // Held weakly, so that a material nobody uses does not keep its texture.
  std::weak_ptr<Material>& known =
      Forever<std::map<std::string, std::weak_ptr<Material>>>()[std::string(path)];
  std::shared_ptr<Material> material = known.lock();
  if (material) return material;
  const Value description = Assets::ReadValue(fmt::format("{}.json", path));
  // The strong pointer is assigned first and keeps the material alive while the weak one is set.
  // When reading throws, the entry stays without a material and the next call tries again.
  known = material = Reading(path, [&] { return ReadMaterial(description); });
  return material;
}

void Material::SetTexture(const std::string& name, const RenderTarget& value) {
  parameters[name] = Ref<const Framebuffer>(value.Buffer());
}

bool Material::IsTransparent() const {
  // Mask by itself does not count: with alpha 1 and a shader of another role the answer is false.
  return alphaMode == AlphaMode::Blend || color.a < 1 || shader->role == Shader::Role::Blended ||
         shader->role == Shader::Role::Additive;
}

void Material::Describe(Fields& fields) {
  BRAK_FIELDS(fields, shader, color, texture, fillTexture, textureOffset, textureScale, gloss, alphaMode,
              doubleSided, fog);
}

void ReadField(const FieldSource& source, std::shared_ptr<Material>& field) {
  const Value& value = source.value;
  field = value.IsNull() ? nullptr : value.IsText() ? Material::Load(value.AsText()) : ReadMaterial(value);
}

void ReadField(const FieldSource& source, std::shared_ptr<Texture>& field) {
  field = source.value.IsNull() ? nullptr : Texture::Load(source.value.AsText());
}

void ReadField(const FieldSource& source, const Shader*& field) {
  field = &Shader::Named(source.value.AsText());
}

}  // namespace brakkovar
