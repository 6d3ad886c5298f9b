#include "engine/render/gl/GpuContext.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/Forever.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/World.h"

namespace brakkovar {
namespace {

// The driver keeps what its last few pictures were drawn with until it begins others in their place.
constexpr int kPicturesTheDriverKeeps = 2;

std::unique_ptr<GpuContext>& Current() {
  return Forever<std::unique_ptr<GpuContext>>();
}

// Blank pictures in place of the old scene's, so that its canvas and textures go before the next scene's come
// rather than with them.
void LetGoOfTheOldScene() {
  const Framebuffer blank(glm::ivec2(1), Framebuffer::Kind::Readable);
  for (int picture = 0; picture < kPicturesTheDriverKeeps; ++picture) {
    blank.Clear(kBlack, false);
    glFlush();
  }
}

}  // namespace

// The menus have no use for a race's canvas, nor a race for their inset.
GpuContext::GpuContext() {
  World::Get().SceneEnded.Subscribe(*this, [this] {
    ReleaseTargets();
    LetGoOfTheOldScene();
    glReleaseShaderCompiler();
  });
}

void GpuContext::Open() {
  Current() = std::make_unique<GpuContext>();
  glDisable(GL_DITHER);
}

bool GpuContext::IsOpen() {
  return Current() != nullptr;
}

GpuContext& GpuContext::Get() {
  if (!IsOpen()) throw std::logic_error("there is no graphics device");
  return *Current();
}

void GpuContext::WarmUp(const Framebuffer& window) {
  // A driver compiles the same for a small canvas, which is far sooner made.
  constexpr glm::ivec2 kSmall(256, 256);
  BeginFrame(kSmall);
  painter.WarmUp(Canvas());
  painter.WarmUp(window);
  ResolveCanvas(window);

  const TemporaryTarget source(1, 1);
  const TemporaryTarget destination(1, 1);
  Canvas().CopyTo(TemporaryTarget(size.x, size.y).Buffer());
  for (const Shader& shader : Shader::All()) {
    if (shader.role != Shader::Role::Effect) continue;
    for (int pass = 0; pass < shader.passes; ++pass) Blit(source, destination, Material(shader), pass);
  }
  painter.TakeStats();
  // The compiler is big, and comes back by itself should a rarer shader be needed.
  glReleaseShaderCompiler();
}

void GpuContext::BeginFrame(glm::ivec2 screenSize) {
  // Those of an image effect that has been switched off.
  spares.remove_if([](const Spare& spare) { return !spare.lent && !spare.lentLately; });
  for (Spare& spare : spares) spare.lentLately = spare.lent;
  if (screenSize == size) return;
  size = screenSize;
  ReleaseTargets();
}

void GpuContext::ReleaseTargets() {
  canvas.reset();
  inset.Release();
  spares.clear();
}

Framebuffer& GpuContext::Canvas() {
  if (!canvas) canvas.emplace(size, Framebuffer::Kind::Canvas);
  return *canvas;
}

void GpuContext::ResolveCanvas(const Framebuffer& destination) {
  if (destination.Origin() == glm::ivec2(0)) {
    Canvas().CopyTo(destination);
    return;
  }
  const TemporaryTarget resolved(size.x, size.y);
  Canvas().CopyTo(resolved.Buffer());
  resolved.Buffer().CopyTo(destination);
}

Framebuffer& GpuContext::Borrow(glm::ivec2 wanted) {
  const auto found = std::ranges::find_if(
      spares, [&](const Spare& spare) { return !spare.lent && spare.buffer.Size() == wanted; });
  Spare& spare = found != spares.end() ? *found : spares.emplace_back(wanted);
  spare.lent = true;
  spare.lentLately = true;
  return spare.buffer;
}

void GpuContext::GiveBack(const Framebuffer& buffer) {
  for (Spare& spare : spares) {
    if (&spare.buffer == &buffer) spare.lent = false;
  }
}

}  // namespace brakkovar
