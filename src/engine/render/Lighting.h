// The sun, the ambient light and the fog of a scene. The one enabled last holds; without any, there is a
// plain daylight and no fog.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

struct LightSettings {
  Vec3 sunDirection{0.45F, -0.75F, 0.5F};  // the way the light travels
  Color sunColor{1, 0.97F, 0.9F, 1};
  float sunIntensity = 0.75F;
  Color skyColor{0.72F, 0.78F, 0.88F, 1};    // ambient light from above
  Color groundColor{0.56F, 0.52F, 0.5F, 1};  // and from below
  Color fogColor = kWhite;
  float fogStart = 0;
  float fogEnd = 0;  // no fog unless it is beyond the start
};

class Lighting : public Component, public LightSettings {
 public:
  static const LightSettings& Current();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brakkovar
