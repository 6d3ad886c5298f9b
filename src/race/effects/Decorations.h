// Small components that keep a model or an effect in motion.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace brakkovar {

class Material;

// Turns its node about its own axes, also during a pause.
class Spin : public Component {
 public:
  explicit Spin(Vec3 degreesPerSecond = kZero) : degreesPerSecond(degreesPerSecond) {}
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  Vec3 degreesPerSecond;
};

class ShieldAnim : public Spin {
 public:
  ShieldAnim() : Spin({150, 0, 0}) {}
};

// Steps or scrolls a shared material's texture by the race clock.
class TextureAnim : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  float dt = 0.1F;  // seconds a step
  Vec2 shift{0, 1};
  bool smoon = false;  // smoothly, not in whole steps
  int materialIndex = 0;
  std::shared_ptr<Material> material;
};

// Scrolls a shared material's texture by a fixed amount each frame.
class ParticleAnimation : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override;
  void OnDisable() override { SetOffset({0, 0}); }
  void SetOffset(Vec2 value) const;

  float scrollXSpeed = 0;
  float scrollYSpeed = 0;
  bool isLoop = true;
  Vec2 offset{0, 0};
};

// Gives the renderer of its own node a sorting order.
class ParticleLayer : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  int OrderInLayer = 0;
};

}  // namespace brakkovar
