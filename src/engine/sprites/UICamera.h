// Makes the camera on its node cast the pointers' rays, at those of its layers that are in the ray mask.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class Camera;

class UICamera : public Component {
 public:
  // The topmost camera through which pointers reach that layer, if any does.
  static Ref<Camera> CastingAt(int layer);

  LayerMask rayMask = kAllLayers;
};

}  // namespace brakkovar
