// Marks an effect that the Low quality tier does without.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class QualityParticleControl : public Component {
 private:
  void OnEnable() override;
};

}  // namespace brakkovar
