/*
 * Wraps an OpenGL framebuffer: the window's own, a multisampled canvas with depth, or a texture.
 * Origin and size say where the picture lies on it, and Bind turns them into the viewport.
 * Clearing, copying and reading all go through Bind, which also switches off the scissor test. A
 * canvas has no texture to draw with, so its picture must first be resolved into another
 * framebuffer by CopyTo.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

namespace brakkovar {
namespace {

constexpr int kSamples = 4;  // what every OpenGL ES 3 device has

// A canvas can only be resolved into its own format, so pictures usually take the window's.
GLenum WindowFormat() {
  // Leaves the window bound, so the constructor asks for the format before it binds its own
  // framebuffer.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

GLuint AttachSamples(GLenum attachment, GLenum format, glm::ivec2 size) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

GLuint AttachTexture(GLenum format, glm::ivec2 size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Keeps filtering at one edge from mixing in the opposite one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  return texture;
}

}  // namespace

// The id stays 0, which is OpenGL's name for the window's framebuffer. The destructor's calls
// ignore zeros.
Framebuffer::Framebuffer(const Rect& partOfWindow)
    : origin(partOfWindow.x, partOfWindow.y), size(partOfWindow.width, partOfWindow.height) {}

Framebuffer::Framebuffer(glm::ivec2 size, Kind kind, Alpha alpha) : size(size) {
  const GLenum format = alpha == Alpha::Kept ? GL_RGBA8 : WindowFormat();
  glGenFramebuffers(1, &id);
  Bind();
  if (kind == Kind::Canvas) {
    samples = AttachSamples(GL_COLOR_ATTACHMENT0, format, size);
    depth = AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
  } else {
    texture = AttachTexture(format, size);
  }
}

Framebuffer::~Framebuffer() {
  glDeleteFramebuffers(1, &id);
  glDeleteTextures(1, &texture);
  glDeleteRenderbuffers(1, &samples);
  glDeleteRenderbuffers(1, &depth);
}

// Shows from the next Bind on, as the viewport is not touched here.
void Framebuffer::PlacePicture(glm::ivec2 corner, glm::ivec2 pictureSize) {
  origin = corner;
  size = pictureSize;
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  glViewport(origin.x, origin.y, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
}

void Framebuffer::BindAsTexture() const {
  glBindTexture(GL_TEXTURE_2D, texture);
}

void Framebuffer::Clear(std::optional<Color> background, bool wipeDepth) const {
  Bind();
  if (background) glClearColor(background->r, background->g, background->b, 1);
  // glClear leaves the depth buffer alone while the depth mask is off.
  if (wipeDepth) glDepthMask(GL_TRUE);
  // glClear ignores the viewport, so it takes the scissor to spare what lies around the picture.
  // The test stays on until the next Bind.
  if (origin != glm::ivec2(0)) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
  }
  glClear((background ? GL_COLOR_BUFFER_BIT : 0) | (wipeDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Framebuffer::CopyTo(const Framebuffer& destination, glm::ivec2 extent) const {
  destination.Bind();
  // Bind has set the target for reading as well as for drawing, so the source must come after it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
  const glm::ivec2 to = destination.origin;
  glBlitFramebuffer(0, 0, extent.x, extent.y, to.x, to.y, to.x + extent.x, to.y + extent.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::StretchTo(const Framebuffer& destination) const {
  destination.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
  const glm::ivec2 from = origin + size;
  const glm::ivec2 to = destination.origin + destination.size;
  glBlitFramebuffer(origin.x, origin.y, from.x, from.y, destination.origin.x, destination.origin.y, to.x,
                    to.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

Image Framebuffer::ReadPixels() const {
  Bind();
  Image upsideDown(size.x, size.y);
  glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
  Image image(size.x, size.y);
  // OpenGL's rows run from the bottom up: at height 3, row 0 is taken from row 2.
  for (int y = 0; y < size.y; ++y) std::copy_n(upsideDown.At(0, size.y - 1 - y), size.x * 4, image.At(0, y));
  // The image comes out opaque, whatever alpha was drawn.
  for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
  return image;
}

}  // namespace brakkovar
