#include "engine/render/gl/GpuContext.h"

#include <GLES3/gl3.h>

#include "engine/core/Forever.h"
#include "engine/render/RenderTarget.h"

namespace brakkovar {
namespace {

std::unique_ptr<GpuContext>& Current() {
  return Forever<std::unique_ptr<GpuContext>>();
}

std::string Ask(GLenum question) {
  const GLubyte* answer = glGetString(question);
  return answer != nullptr ? reinterpret_cast<const char*>(answer) : "";
}

}  // namespace

void GpuContext::Open() {
  Current() = std::make_unique<GpuContext>();
  glDisable(GL_DITHER);
}

void GpuContext::Close() {
  Current().reset();
}

bool GpuContext::IsOpen() {
  return Current() != nullptr;
}

GpuContext& GpuContext::Get() {
  if (!IsOpen()) throw std::logic_error("there is no graphics device");
  return *Current();
}

GraphicsFacts GpuContext::AskFacts() {
  GraphicsFacts facts{.version = Ask(GL_VERSION), .name = Ask(GL_RENDERER)};
  facts.isOpenGlEs3 = facts.version.starts_with("OpenGL ES 3");
  return facts;
}

void GpuContext::BeginFrame(glm::ivec2 screenSize) {
  if (screenSize == size) return;
  size = screenSize;
  canvas.reset();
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
  const auto found =
      std::ranges::find_if(spares, [&](const Spare& spare) { return !spare.lent && spare.buffer.Size() == wanted; });
  Spare& spare = found != spares.end() ? *found : spares.emplace_back(wanted);
  spare.lent = true;
  return spare.buffer;
}

void GpuContext::GiveBack(const Framebuffer& buffer) {
  for (Spare& spare : spares) {
    if (&spare.buffer == &buffer) spare.lent = false;
  }
}

}  // namespace brakkovar
