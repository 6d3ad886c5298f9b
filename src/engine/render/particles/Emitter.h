// The life of a system's particles, from birth to death. It knows nothing of how they look.
#pragma once

#include <vector>

#include "engine/render/particles/ParticleSettings.h"

namespace brakkovar {

// In the node's space, or in the world's for a system in world space.
struct Particle {
  float Progress() const { return age / life; }

  Vec3 position;
  Vec3 velocity;  // what drag slows
  Vec3 drift;     // and what it does not
  Vec3 tumbleAxis;
  Color color = kWhite;
  float size = 1;
  float rotation = 0;
  float spin = 0;
  float frame = 0;
  float age = 0;
  float life = 1;
};

class Emitter {
 public:
  Emitter();

  void Start();
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  void Advance(float seconds, const Node& node);

  bool IsEmitting() const { return emitting; }
  const std::vector<Particle>& Particles() const { return particles; }

  ParticleSettings settings;

 private:
  // Where the node is during one advance.
  struct Site {
    Vec3 position = kZero;
    Vec3 travel = kZero;  // since the last advance
    Quat rotation = kNoRotation;
    float scale = 1;
    Vec3 down{0, -1, 0};
    float seconds = 0;
  };

  void Locate(const Node& node, float seconds);
  void Run();
  void Move(Particle& particle, float seconds) const;
  void Emit();
  int BurstsBetween(float from, float to) const;
  void Spawn(float shareOfFrameAgo);
  std::pair<Vec3, Vec3> DrawPlaceAndHeading();
  Vec3 DrawDirection(float lowestZ);

  RandomStream random;
  std::vector<Particle> particles;
  Site site;
  bool emitting = false;
  bool fresh = false;  // started, and not advanced since
  float time = 0;      // since the delay ended, within one loop
  float owed = 0;      // the part of a particle that the rates have come to
};

}  // namespace brakkovar
