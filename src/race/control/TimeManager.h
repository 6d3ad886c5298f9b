// The race clock: the seconds for which the race has not been paused.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class TimeManager : public Component, public SceneInstance<TimeManager> {
 public:
  float RealTotaleTime() const { return realTotaleTime; }

 private:
  void OnCreate() override { PublishInstance(); }
  void OnFrame() override;

  float realTotaleTime = 0;
};

}  // namespace brakkovar
