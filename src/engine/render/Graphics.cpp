/*
 * Ties the OpenGL context to the frame composer: Start opens the context, and DrawFrame has the
 * composer paint the window's viewport and keeps the counts that it returns for LastFrame.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include "engine/core/Forever.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameComposer.h"
#include "engine/render/gl/GpuContext.h"

namespace brakkovar {

void Graphics::Start() {
  GpuContext::Open();
  GpuContext::Get().WarmUp(Framebuffer(Window::Viewport()));
}

bool Graphics::IsStarted() {
  return GpuContext::IsOpen();
}

void Graphics::DrawFrame() {
  if (!IsStarted()) return;
  Framebuffer window(Window::Viewport());
  const Vec2 whole = Window::FramebufferSize();
  // Blackens the bars that a viewport smaller than the window leaves. The clear covers the
  // viewport too, so it must come before the frame.
  if (Vec2(window.Size()) != whole) Framebuffer(Rect{0, 0, whole.x, whole.y}).Clear(kBlack, false);
  Forever<FrameStats>() = Forever<FrameComposer>().Draw(window);
}

void Graphics::Finish() {
  if (IsStarted()) glFinish();
}

Image Graphics::Screenshot() {
  if (!IsStarted()) throw std::runtime_error("there is no graphics device to take a picture with");
  DrawFrame();
  return Framebuffer(Window::Viewport()).ReadPixels();
}

const FrameStats& Graphics::LastFrame() {
  return Forever<FrameStats>();
}

}  // namespace brakkovar
