// A recorded motion of some of a model's nodes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace brakkovar {

// A node's local transform.
struct Pose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;
};

struct Track {
  enum class Target { Position, Rotation, Scale };

  void Apply(float time, Pose& pose) const;

  int node = 0;
  Target target = Target::Position;
  bool stepped = false;
  std::vector<float> times;  // rising, and at least one
  std::vector<Vec4> values;  // a rotation is (x, y, z, w)
};

struct Clip {
  std::string name;
  float length = 0;
  std::vector<Track> tracks;
};

}  // namespace brakkovar
