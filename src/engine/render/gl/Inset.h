// A small multisampled canvas for meshes that stand among sprites, such as the hero of a menu. They are drawn
// on it alone and then laid over the picture, which spares every sprite under them the cost of multisampling.
#pragma once

#include <optional>

#include "engine/render/gl/Framebuffer.h"

namespace brakkovar {

class Painter;

class Inset {
 public:
  // A transparent canvas that takes what is drawn for `area` of a picture of that size.
  const Framebuffer& Begin(const Rect& area, glm::ivec2 pictureSize);
  void LayOver(const Framebuffer& picture, Painter& painter) const;
  // Gives its memory back until it is next begun.
  void Release();

 private:
  glm::ivec2 corner{0, 0};
  glm::ivec2 extent{0, 0};
  std::optional<Framebuffer> canvas;
  std::optional<Framebuffer> resolved;
};

}  // namespace brakkovar
