// Emits, moves and draws particles. Its chance is its own, so effects never disturb the game's draws.
// docs/assets.md explains the settings.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace brakkovar {

class Emitter;

class ParticleSystem : public Renderer {
 public:
  enum class Children { No, Yes };

  ParticleSystem();
  ~ParticleSystem() override;

  // Starts emitting from the beginning, unless it is a loop that is emitting already. Systems on inactive
  // nodes stay as they are.
  void Play(Children children = Children::Yes);
  // Stops emitting; the particles live out their lives.
  void Stop(Children children = Children::Yes);
  // Takes away the particles.
  void Clear(Children children = Children::Yes);

  // It is emitting, or some of its own particles are still alive.
  bool IsPlaying() const;
  int ParticleCount() const;

  void Submit(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnAnimate() override;
  void OnDisable() override;

  std::vector<Ref<ParticleSystem>> Family(Children children);

  bool playOnEnable = true;
  std::unique_ptr<Emitter> emitter;
};

}  // namespace brakkovar
