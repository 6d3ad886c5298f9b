/*
 * Keeps the enabled components in a list, in the order they were enabled, and Current answers with
 * the last of them.
 */
#include "engine/render/Lighting.h"

#include "engine/core/Forever.h"

namespace brakkovar {
namespace {

std::vector<const Lighting*>& Enabled() {
  return Forever<std::vector<const Lighting*>>();
}

}  // namespace

BRAK_COMPONENT(Lighting);

const LightSettings& Lighting::Current() {
  if (Enabled().empty()) return Forever<LightSettings>();
  return *Enabled().back();
}

void Lighting::Describe(Fields& fields) {
  BRAK_FIELDS(fields, sunDirection, sunColor, sunIntensity, skyColor, groundColor, fogColor, fogStart,
              fogEnd);
}

void Lighting::OnEnable() {
  Enabled().push_back(this);
}

void Lighting::OnDisable() {
  // Removes it from wherever it stands, so when the last one goes, the one enabled before it takes
  // over.
  std::erase(Enabled(), this);
}

}  // namespace brakkovar
