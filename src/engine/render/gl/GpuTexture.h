// A texture's copy on the device.
#pragma once

#include "engine/render/Texture.h"

namespace brakkovar {

class GpuTexture {
 public:
  // Its pixels are undefined until they are written.
  GpuTexture(int width, int height, Image::Format format, const Sampling& sampling);
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;
  ~GpuTexture();

  void Write(int x, int y, const Image& image);
  void MakeMipmaps();
  void Bind() const;

 private:
  unsigned id = 0;
};

}  // namespace brakkovar
