// Plays one-shot effects at places in the world, and takes them back a little later.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

inline constexpr std::string_view kCrashEffect = "explosion";
inline constexpr std::string_view kBombEffect = "FX_baozha02_hg";
inline constexpr std::string_view kMissileEffect = "FX_daodan02_hg";
inline constexpr std::string_view kCoinEffect = "FX_jinbi01_hg";

class SceneParticleController : public Component, public SceneInstance<SceneParticleController> {
 public:
  // With a parent, the effect moves along with it.
  void PlayParticle(std::string_view particeName, Vec3 pos, Ref<Node> parentTran = {}, float delay = 0);
  int ParticleCount() const { return particleCount; }

 private:
  void OnCreate() override { PublishInstance(); }
  Routine PlayAndReturn(Ref<Node> effect, float delay);

  int particleCount = 0;
};

}  // namespace brakkovar
