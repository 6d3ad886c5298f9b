/*
 * Borrows targets from the GPU context and copies pictures between them, directly or through a
 * pass of a material's shader.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Material.h"
#include "engine/render/gl/GpuContext.h"

namespace brakkovar {

int RenderTarget::Width() const {
  return buffer.Size().x;
}

int RenderTarget::Height() const {
  return buffer.Size().y;
}

// Neither side goes below 1: a height of 6 divided by 8 comes in as 0 and becomes 1.
TemporaryTarget::TemporaryTarget(int width, int height)
    : RenderTarget(GpuContext::Get().Borrow(glm::max(glm::ivec2(width, height), 1))) {}

TemporaryTarget::~TemporaryTarget() {
  GpuContext::Get().GiveBack(Buffer());
}

void Blit(const RenderTarget& source, const RenderTarget& destination) {
  // A shader cannot sample a buffer that is not a texture, so its picture is stretched across
  // directly.
  if (!source.Buffer().IsTexture()) return source.Buffer().StretchTo(destination.Buffer());
  Blit(source, destination, Material("Copy"));
}

void Blit(const RenderTarget& source, const RenderTarget& destination, const Material& material, int pass) {
  if (material.shader->role != Shader::Role::Effect || pass < 0 || pass >= material.shader->passes) {
    throw std::invalid_argument(fmt::format("\"{}\" has no image pass {}", material.shader->name, pass));
  }
  // PaintEffect is not told the destination, so it has to be bound first.
  destination.Buffer().Bind();
  GpuContext::Get().painter.PaintEffect(source.Buffer(), material, pass);
}

}  // namespace brakkovar
