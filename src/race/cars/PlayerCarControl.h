// The hub through which the rest of the race reaches the player's car. It also announces the laps.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class CarMove;
class PropControl;

class PlayerCarControl : public Component, public SceneInstance<PlayerCarControl> {
 public:
  void Init();
  // The share of the race, or of an endless run's lap, that is done; -1 in an elimination race.
  float GetPathPercent() const;

  Ref<CarMove> carMove;
  Ref<PropControl> propCon;

 private:
  void OnCreate() override { PublishInstance(); }
  void OnStep() override;

  int preCircleCount = 1;
};

}  // namespace brakkovar
