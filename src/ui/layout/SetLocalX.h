// Moves a row, a marker or a label sideways only.
#pragma once

#include "engine/scene/Node.h"

namespace brakkovar {

inline void SetLocalX(Node& node, float x) {
  const Vec3 place = node.LocalPosition();
  node.SetLocalPosition({x, place.y, place.z});
}

}  // namespace brakkovar
