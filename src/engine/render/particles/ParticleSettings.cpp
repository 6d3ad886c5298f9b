/*
 * Binds the settings of a particle system to its fields, folds the short forms `burst` and `color`
 * into their lists, and refuses values that would break the emitter.
 */
#include "engine/render/particles/ParticleSettings.h"

#include "engine/render/Model.h"

namespace brakkovar {

void ParticleSettings::Describe(Fields& fields) {
  int burst = 0;
  std::optional<Color> color;
  BRAK_FIELDS(fields, delay, duration, loop, prewarm, rate, ratePerUnit, burst, bursts, maxParticles);
  BRAK_FIELDS(fields, space, shape, radius, angle, box);
  BRAK_FIELDS(fields, life, speed, size, rotation, spin, frame, color, colors, inheritVelocity);
  BRAK_FIELDS(fields, velocity, gravity, drag, orbit, sizeOverLife, colorOverLife);
  BRAK_FIELDS(fields, facing, aspect, shrinkWithin, stretch, sheet, framesPerLife, model);
  // A burst of 20 becomes 20 particles at time 0, beside those listed in bursts.
  if (burst > 0) bursts.push_back({0, burst});
  if (color && colors.empty()) colors = {*color};

  // Emit subtracts the duration until the time fits, and Progress divides by life.
  if (duration <= 0 || life.min <= 0 || life.max <= 0) throw AssetError("duration and life must be above 0");
  if (sheet.x < 1 || sheet.y < 1) throw AssetError("a sheet has at least one column and one row");
  if (model) model->ShapeAt(0);
}

}  // namespace brakkovar
