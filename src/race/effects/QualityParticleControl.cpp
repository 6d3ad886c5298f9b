/*
 * Each time it is enabled on the Low tier, switches off the nodes of the particle systems found
 * through its own node; on other tiers it changes nothing.
 */
#include "race/effects/QualityParticleControl.h"

#include "data/services/QualitySetting.h"
#include "engine/render/particles/ParticleSystem.h"

namespace brakkovar {

BRAK_COMPONENT(QualityParticleControl);

void QualityParticleControl::OnEnable() {
  if (QualitySetting::deviceQualityLevel != DeviceQualityLevel::Low) return;
  for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    system->GetNode().SetActive(false);
  }
}

}  // namespace brakkovar
