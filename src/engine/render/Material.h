// How a surface is drawn: a shader and its settings. Renderers share materials until they ask for their own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Shader.h"

namespace brakkovar {

class Framebuffer;
class RenderTarget;
class Texture;
struct FieldSource;

class Material {
 public:
  BRAK_NESTED_ENUM(AlphaMode, Opaque, Mask, Blend);
  using Parameter = std::variant<float, Vec4, Ref<const Framebuffer>>;

  explicit Material(const Shader& shader) : shader(&shader) {}
  explicit Material(std::string_view shaderName = "Lit") : Material(Shader::Named(shaderName)) {}

  // "Materials/Gray" is the file Materials/Gray.json, shared by all who ask. Throws AssetError.
  static std::shared_ptr<Material> Load(std::string_view path);

  // Uniforms of the shader's own, by name. A target holds its picture for as long as it is borrowed.
  void SetFloat(const std::string& name, float value) { parameters[name] = value; }
  void SetVector(const std::string& name, Vec4 value) { parameters[name] = value; }
  void SetTexture(const std::string& name, const RenderTarget& value);
  const std::map<std::string, Parameter>& Parameters() const { return parameters; }

  // Whether what is behind shows through, be it only because the colour's alpha is below 1.
  bool IsTransparent() const;

  void Describe(Fields& fields);

  const Shader* shader;
  Color color = kWhite;
  std::shared_ptr<Texture> texture;
  // Laid over quads by their second texture coordinates. The offset and the scale are then its own.
  std::shared_ptr<Texture> fillTexture;
  Vec2 textureOffset{0, 0};
  Vec2 textureScale{1, 1};
  float gloss = 0;  // from matte at 0 to wet paint at 1
  AlphaMode alphaMode = AlphaMode::Opaque;
  bool doubleSided = false;
  bool fog = true;

 private:
  std::map<std::string, Parameter> parameters;
};

// In a prefab a material is the path of a material file, or an object with its fields.
void ReadField(const FieldSource& source, std::shared_ptr<Material>& field);
void ReadField(const FieldSource& source, std::shared_ptr<Texture>& field);
void ReadField(const FieldSource& source, const Shader*& field);

}  // namespace brakkovar
