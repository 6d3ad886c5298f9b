/*
 * Finds the camera that casts rays at a layer. The last match wins, so Camera::All() has to list
 * the topmost camera last.
 */
#include "engine/sprites/UICamera.h"

#include "engine/render/Camera.h"

namespace brakkovar {

BRAK_COMPONENT(UICamera);

Ref<Camera> UICamera::CastingAt(int layer) {
  Ref<Camera> topmost;
  for (const Ref<Camera>& camera : Camera::All()) {
    const auto caster = camera->GetComponent<UICamera>();
    if (caster && caster->IsLive() && camera->Sees(layer) && (caster->rayMask & MaskOf(layer)) != 0) {
      topmost = camera;
    }
  }
  return topmost;
}

}  // namespace brakkovar
