// Feels out a road model with rays, to fit a line of points to it.
#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace brakkovar {

class RoadSurvey {
 public:
  enum class Rays { Hidden, Drawn };

  static void AddMeshColliders(const Ref<Node>& model, bool isConvex);
  static void RemoveMeshColliders(const Ref<Node>& model);

  // The nearest surface straight above or below, or the point itself when there is none.
  static Vec3 SnapVertically(Vec3 point);
  // Moves every point but the first to the middle between the two sides of the road.
  static void CentreBetweenSides(std::span<Vec3> points, Rays rays);
};

}  // namespace brakkovar
