// Lets taps reach one render layer only, by setting the ray masks of the scene's UI cameras.
#pragma once

#include <vector>

#include "data/enums/UISceneModuleType.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "ui/input/EventLayer.h"

namespace brakkovar {

class UICamera;

class EventLayerController : public Component, public SceneInstance<EventLayerController> {
 public:
  // Finds the cameras that the scene does not name.
  void Init();
  void SetEventLayer(UISceneModuleType boxType);
  // Also moves the remote's focus to that layer.
  void SetEventLayer(EventLayer layer);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { PublishInstance(); }

  Ref<brakkovar::UICamera> UICamera;
  Ref<brakkovar::UICamera> DialogCamera1;
  Ref<brakkovar::UICamera> DialogCamera2;
  std::vector<Ref<brakkovar::UICamera>> upperCameras;
};

}  // namespace brakkovar
