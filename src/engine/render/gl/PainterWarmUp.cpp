/*
 * Draws a tiny triangle with the shaders that suit the target, through the same Prepare and draw
 * methods as a real frame, so that the programs and states met here match those used later. The
 * outer method sets up a scene with a plain camera and picks the shaders; the inner one goes
 * through variants of each. Both leave the scene changed, and Paint sets its own.
 */
#include <GLES3/gl3.h>

#include "engine/core/Forever.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Painter.h"

namespace brakkovar {
namespace {

// The scene's matrix is the identity, so this is measured against a picture 2 units across: at a
// width of 800 the speck is about 4 pixels wide.
constexpr float kSpeckSize = 0.01F;

bool IsForQuads(const Shader& shader) {
  return shader.role == Shader::Role::Blended || shader.role == Shader::Role::Additive;
}

}  // namespace

// Drivers compile for each texture format and for each way of blending, and only once a pixel is drawn.
void Painter::WarmUp(const Framebuffer& target) {
  scene = {.light = &Forever<LightSettings>(), .target = &target};
  toldOfScene.clear();
  target.Bind();
  target.HasDepth() ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);

  const Mesh speck({.positions = {kZero, kUp * kSpeckSize, kRight * kSpeckSize}, .indices = {0, 1, 2}});
  const Texture texture(2, 2, Image::Format::Rgba, {.mipmaps = true, .repeatU = true, .repeatV = true});
  // Effects are skipped, as they are drawn by PaintEffect. A target without depth gets only the
  // shaders for quads.
  for (const Shader& shader : Shader::All()) {
    if (shader.role != Shader::Role::Effect && (target.HasDepth() || IsForQuads(shader))) {
      WarmUp(shader, speck, texture);
    }
  }
}

void Painter::WarmUp(const Shader& shader, const Mesh& speck, const Texture& texture) {
  const std::array joints{Mat4(1)};
  Material material(shader);
  const auto draw = [&](const Texture* withTexture, std::span<const Mat4> withJoints) {
    // The two alphas let the material land in either stage, and so with blending both off and on.
    for (const float alpha : {1.0F, 0.5F}) {
      material.color.a = alpha;
      const Item item{.stage = material.IsTransparent() ? DrawList::Stage::Blended : DrawList::Stage::Opaque,
                      .material = &material,
                      .texture = withTexture,
                      .mesh = &speck,
                      .joints = withJoints};
      Prepare(item);
      DrawMeshes(std::array{&item});
      // Also as one of several small meshes, whose vertices bring their placements with them.
      if (withJoints.empty()) {
        smallMeshes.Add(speck.Data(), speck.Data().parts.front(), {glm::mat3x4(1), kWhite});
        smallMeshes.Draw();
      }
      if (IsForQuads(shader)) quads.Draw(std::array<DrawList::PackedVertex, 4>{});
    }
  };

  draw(nullptr, {});
  if (shader.role == Shader::Role::Surface) draw(nullptr, joints);
  if (!shader.lit) return draw(&texture, {});
  // VariantFor asks for gloss above 0 and a lit shader, so from here on the glossy variants are
  // drawn.
  material.gloss = 1;
  draw(nullptr, {});
  draw(nullptr, joints);
}

}  // namespace brakkovar
