/*
 * Sets the depth of the Camera on the same node, which must have one.
 */
#include "race/camera/ActorCameraController1.h"

#include "engine/render/Camera.h"

namespace brakkovar {

BRAK_COMPONENT(ActorCameraController1);

void ActorCameraController1::SetCameraDepth(int depth) {
  GetComponent<Camera>()->depth = depth;
}

}  // namespace brakkovar
