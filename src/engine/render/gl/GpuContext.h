// All that the renderer keeps on the device apart from meshes and textures.
#pragma once

#include <list>
#include <optional>

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Inset.h"
#include "engine/render/gl/Painter.h"

namespace brakkovar {

class GpuContext : public Object {
 public:
  GpuContext();

  static void Open();
  static bool IsOpen();
  // Throws while it is not open.
  static GpuContext& Get();

  void WarmUp(const Framebuffer& window);
  void BeginFrame(glm::ivec2 screenSize);
  Framebuffer& Canvas();
  void ResolveCanvas(const Framebuffer& destination);

  Framebuffer& Borrow(glm::ivec2 size);
  void GiveBack(const Framebuffer& buffer);
  // The canvas, the inset and the spares, which are made again when next wanted.
  void ReleaseTargets();

  Painter painter;
  Inset inset;

 private:
  struct Spare {
    explicit Spare(glm::ivec2 size) : buffer(size, Framebuffer::Kind::Readable) {}

    Framebuffer buffer;
    bool lent = false;
    bool lentLately = false;  // since the frame before this one began
  };

  glm::ivec2 size{1, 1};
  std::optional<Framebuffer> canvas;
  std::list<Spare> spares;
};

}  // namespace brakkovar
