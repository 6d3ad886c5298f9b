// A fading ribbon along the way that its node has come: tyre marks, the wake of a missile.
#pragma once

#include <deque>

#include "engine/render/Renderer.h"
#include "engine/render/particles/Curves.h"

namespace brakkovar {

class TrailRenderer : public Renderer {
 public:
  // The ribbon turns to the camera, or lies flat under the node's up axis.
  BRAK_NESTED_ENUM(Facing, Camera, Flat);

  // Forgets the way so far, as being disabled does.
  void Clear() { points.clear(); }

  void Submit(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  struct Point {
    Vec3 position;
    Vec3 up;
    double time;
  };

  void OnAnimate() override;
  void OnDisable() override { Clear(); }

  float life = 0.5F;
  float width = 1;
  float spacing = 0.5F;  // the least distance between two points
  Facing facing = Facing::Camera;
  Curve<float> widthOverLife;
  Curve<Color> colorOverLife;

  std::deque<Point> points;  // newest first
};

}  // namespace brakkovar
