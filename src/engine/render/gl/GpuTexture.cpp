/*
 * Allots a texture's storage once, its size, format, sampling and number of mipmaps fixed by the
 * constructor, and then takes pixels piece by piece. Write fills the full-size level alone, so
 * MakeMipmaps has to run after it to bring the smaller ones up to date. Both bind the texture to
 * whichever unit is active and leave it bound there.
 */
#include "engine/render/gl/GpuTexture.h"

#include <bit>

#include <GLES3/gl3.h>

namespace brakkovar {

GpuTexture::GpuTexture(int width, int height, Image::Format format, const Sampling& sampling) {
  // Counts the halvings down to one pixel: 256 by 64 gives 9 levels, of which a smallestMipmap of
  // 3 keeps 4.
  const int allLevels = std::bit_width(static_cast<unsigned>(std::max(width, height)));
  const int levels = sampling.mipmaps ? std::min(allLevels, sampling.smallestMipmap + 1) : 1;
  const bool isAlpha = format == Image::Format::Alpha;

  glGenTextures(1, &id);
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, levels, isAlpha ? GL_R8 : GL_RGBA8, width, height);
  // One mipmap at a time: blending two doubles the cost of every textured pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampling.repeatU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampling.repeatV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  // The single stored channel is read back in all four, so it also serves as alpha.
  if (isAlpha) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
}

GpuTexture::~GpuTexture() {
  glDeleteTextures(1, &id);
}

void GpuTexture::Write(int x, int y, const Image& image) {
  Bind();
  // GL otherwise expects rows to start at multiples of four bytes, which one-byte pixels in a row
  // of 3 would not.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height,
                  image.format == Image::Format::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
}

void GpuTexture::MakeMipmaps() {
  Bind();
  glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::Bind() const {
  glBindTexture(GL_TEXTURE_2D, id);
}

}  // namespace brakkovar
