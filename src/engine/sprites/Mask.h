// Shows what is on and below its node only inside a rectangle. What it cuts away cannot be touched either.
#pragma once

#include "engine/render/Renderer.h"

namespace brakkovar {

class Mask : public Clipper {
 public:
  // Whether a point of the world is inside every mask on or above the node.
  static bool Shows(const Node& node, Vec2 point);

  Rect ClipRect() const override;
  void Describe(Fields& fields) override;

  // Unless it is set, the rectangle is just inside the sprite on the node.
  std::optional<Vec2> size;

 private:
  Vec2 pivot{0.5F};  // the point of the rectangle that lies on the node, from its bottom left
  // The rectangle is a lid instead: it hides what is under it, and only what is to its left shows.
  bool covers = false;
};

}  // namespace brakkovar
