/*
 * Draws into a multisampled canvas and then blends the result into a larger picture at the place
 * it was meant for. Begin picks the place, makes room and clears; LayOver resolves the samples and
 * copies them across, and relies on the canvas and the corner that Begin left. After Release,
 * Begin makes both framebuffers anew.
 */
#include "engine/render/gl/Inset.h"

#include <GLES3/gl3.h>

#include "engine/render/Material.h"
#include "engine/render/gl/Painter.h"

namespace brakkovar {
namespace {

// The canvas grows in steps, so that a moving figure does not need a new one in every frame.
constexpr int kGrowth = 64;

void KeepTo(glm::ivec2 corner, glm::ivec2 extent) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, extent.x, extent.y);
}

}  // namespace

const Framebuffer& Inset::Begin(const Rect& area, glm::ivec2 pictureSize) {
  corner = {area.x, area.y};
  extent = {area.width, area.height};
  const glm::ivec2 room = resolved ? resolved->Size() : glm::ivec2(0);
  if (extent.x > room.x || extent.y > room.y) {
    // Rounds up to whole steps and never shrinks either side: an extent of 70 asks for 128.
    const glm::ivec2 size = glm::max(room, (extent + kGrowth - 1) / kGrowth * kGrowth);
    canvas.emplace(size, Framebuffer::Kind::Canvas, Framebuffer::Alpha::Kept);
    resolved.emplace(size, Framebuffer::Kind::Readable, Framebuffer::Alpha::Kept);
  }
  canvas->PlacePicture(-corner, pictureSize);
  canvas->Bind();
  glClearColor(0, 0, 0, 0);
  // Clearing depth obeys the depth mask, which the last item painted may have left off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return *canvas;
}

void Inset::LayOver(const Framebuffer& picture, Painter& painter) const {
  canvas->CopyTo(*resolved, extent);
  picture.Bind();
  const glm::ivec2 to = picture.Origin() + corner;
  // The viewport spans the whole resolved canvas, so that its pixels land one to one, and the
  // scissor cuts off the spare room beyond the extent.
  glViewport(to.x, to.y, resolved->Size().x, resolved->Size().y);
  KeepTo(to, extent);
  Material copy("Copy");
  copy.alphaMode = Material::AlphaMode::Blend;
  painter.PaintEffect(*resolved, copy, 0);
}

void Inset::Release() {
  canvas.reset();
  resolved.reset();
}

}  // namespace brakkovar
