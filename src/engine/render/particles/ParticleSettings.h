// All that a prefab says about a particle system. docs/assets.md explains each field.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/particles/Curves.h"

namespace brakkovar {

class Model;

struct ParticleSettings {
  BRAK_NESTED_ENUM(Space, Local, World);
  BRAK_NESTED_ENUM(Shape, Sphere, Hemisphere, Circle, Cone, Box);
  BRAK_NESTED_ENUM(Facing, Camera, Stretched, Flat, Node);

  struct Burst {
    void Describe(Fields& fields) { BRAK_FIELDS(fields, time, count); }

    float time = 0;
    int count = 0;
  };

  void Describe(Fields& fields);

  // When, and how many
  float delay = 0;
  float duration = 1;
  bool loop = false;
  bool prewarm = false;
  float rate = 0;
  float ratePerUnit = 0;
  std::vector<Burst> bursts;
  int maxParticles = 200;

  // Where
  Space space = Space::Local;
  Shape shape = Shape::Sphere;
  Spread radius;
  float angle = 25;
  Vec3 box = kOne;

  // At birth
  Spread life{1, 1};
  Spread speed;
  Spread size{1, 1};
  Spread rotation;
  Spread spin;
  Spread frame;
  std::vector<Color> colors;
  float inheritVelocity = 0;

  // Through life
  Vec3 velocity = kZero;
  float gravity = 0;
  float drag = 0;
  float orbit = 0;
  Curve<float> sizeOverLife;
  Curve<Color> colorOverLife;

  // The look
  Facing facing = Facing::Camera;
  float aspect = 1;
  // Nearer to the camera than this, a particle shrinks so that it looks no larger than it does from there.
  float shrinkWithin = 0;
  float stretch = 0;
  Vec2 sheet{1, 1};
  float framesPerLife = 0;
  std::shared_ptr<const Model> model;
};

}  // namespace brakkovar
