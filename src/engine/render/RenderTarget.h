// Pictures on the device that image effects read and write. They exist only while a frame is being drawn.
#pragma once

namespace brakkovar {

class Framebuffer;
class Material;

class RenderTarget {
 public:
  explicit RenderTarget(Framebuffer& buffer) : buffer(buffer) {}
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int Width() const;
  int Height() const;
  Framebuffer& Buffer() const { return buffer; }

 private:
  Framebuffer& buffer;
};

// A bilinearly filtered target, borrowed for as long as this object lives.
class TemporaryTarget : public RenderTarget {
 public:
  TemporaryTarget(int width, int height);
  ~TemporaryTarget();
};

// Stretches `source` over `destination`: as it is, or as "_MainTex" through a pass of the material's shader.
void Blit(const RenderTarget& source, const RenderTarget& destination);
void Blit(const RenderTarget& source, const RenderTarget& destination, const Material& material,
          int pass = 0);

}  // namespace brakkovar
