// Lets the tutorial bring the menus' hero camera forward.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class ActorCameraController1 : public Component, public SceneInstance<ActorCameraController1> {
 public:
  void SetCameraDepth(int depth);

 private:
  void OnCreate() override { PublishInstance(); }
};

}  // namespace brakkovar
