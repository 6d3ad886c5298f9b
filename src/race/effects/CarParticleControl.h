// The effects that ride on a racing car: one of each kind at a time, and the marks of a drift.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

class CarMove;

BRAK_ENUM(CarParticleType, SpeedUp, Shield, Magnet, Lighting, Vertigo, Mushroom, ShapeSpeedUp, RandomProp,
          Attack, AttackTamsel, AttackExplode);

class CarParticleControl : public Component {
 public:
  void Init();

  // An effect that is running is neither restarted nor given a new time.
  void PlayParticle(CarParticleType particleType, bool autoStop = false, float waitTime = 0);
  void StopParticle(CarParticleType particleType);
  bool IsPlaying(CarParticleType particleType) const { return particleTable.contains(particleType); }

  void ShowSpark() { Show(sparkList, true); }
  void HideSpark() { Show(sparkList, false); }
  void ShowTrace() { Show(traceList, true); }
  void HideTrace() { Show(traceList, false); }

  std::vector<Ref<Node>> traceList;
  std::vector<Ref<Node>> sparkList;

 private:
  void OnStart() override;

  static void Show(const std::vector<Ref<Node>>& effects, bool shown);
  void LoadDriftEffects();
  std::vector<Ref<Node>> SpawnAtWheels(std::string_view asset) const;
  Routine StopAfter(CarParticleType particleType, float waitTime);

  Ref<CarMove> carMove;
  std::map<CarParticleType, Ref<Node>> particleTable;
};

}  // namespace brakkovar
