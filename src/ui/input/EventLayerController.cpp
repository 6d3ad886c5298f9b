/*
 * Sets which render layers react to input. A dialog type is looked up in the dialog table for its
 * EventLayer, which selects one mask, and that same mask goes to each known camera and to
 * PublicSceneObject, so the two stay in step.
 */
#include "ui/input/EventLayerController.h"

#include <array>

#include "engine/scene/World.h"
#include "engine/sprites/UICamera.h"
#include "ui/dialogs/DialogTable.h"
#include "ui/input/PublicSceneObject.h"

namespace brakkovar {
namespace {

// By EventLayer.
constexpr std::array<LayerMask, 8> kRayMasks{0,
                                             kAllLayers,
                                             MaskOf(kScreenLayer),
                                             MaskOf(TierLayer(1)),
                                             MaskOf(TierLayer(2)),
                                             MaskOf(TierLayer(3)),
                                             MaskOf(TierLayer(4)),
                                             MaskOf(kGuideLayer)};

// Keeps a camera that is already set. If no node has the name, the reference stays empty and
// SetEventLayer skips it.
void FindUnlessSet(Ref<UICamera>& camera, std::string_view name) {
  const Ref<Node> node = World::Get().Find(name);
  if (!camera && node) camera = node->GetComponent<UICamera>();
}

}  // namespace

BRAK_COMPONENT(EventLayerController);

void EventLayerController::Describe(Fields& fields) {
  BRAK_FIELDS(fields, UICamera, DialogCamera1, DialogCamera2, upperCameras);
}

void EventLayerController::Init() {
  // The type needs its namespace here because the member of the same name hides it.
  if (!UICamera) UICamera = GetComponent<brakkovar::UICamera>();
  FindUnlessSet(DialogCamera1, "DialogCamera1");
  FindUnlessSet(DialogCamera2, "DialogCamera2");
}

void EventLayerController::SetEventLayer(UISceneModuleType boxType) {
  const DialogKind* kind = FindDialogKind(boxType);
  // A dialog without an input entry leaves the current mask in force.
  if (kind != nullptr && kind->input) SetEventLayer(*kind->input);
}

void EventLayerController::SetEventLayer(EventLayer layer) {
  const auto index = static_cast<std::size_t>(layer);
  // A negative value turns into a huge index in the cast, so this one test covers both ends.
  if (index >= kRayMasks.size()) return;

  // A copy, so that the three cameras added below do not pile up in the member with each call.
  std::vector cameras = upperCameras;
  cameras.insert(cameras.end(), {UICamera, DialogCamera1, DialogCamera2});
  for (const auto& camera : cameras) {
    if (camera) camera->rayMask = kRayMasks[index];
  }
  PublicSceneObject::Instance().ChangeLayerEvent(kRayMasks[index]);
}

}  // namespace brakkovar
