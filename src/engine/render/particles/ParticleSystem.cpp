/*
 * Ties an Emitter to a node and turns its particles into geometry. OnEnable or Play starts the
 * emitter, and OnAnimate advances it by the time of the frame. Submit builds a ParticleShaper for
 * the camera at hand and fills the draw list with one quad per particle, or with one mesh per
 * particle and model part. The shaper only reads the particles, and what depends on the viewer is
 * worked out anew in each Submit.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "engine/render/particles/Emitter.h"

namespace brakkovar {
namespace {

using Settings = ParticleSettings;

// Gives the particles of one system their shape, as one camera sees them.
class ParticleShaper {
 public:
  ParticleShaper(const Settings& settings, const Node& node, const Camera& camera)
      : settings(settings), viewer(camera.GetNode()), isOrthographic(camera.IsOrthographic()) {
    // Local particles are born without the node's scale, so it is applied here. Spawn has already
    // put it into those in world space, which would otherwise get it twice.
    if (settings.space == Settings::Space::Local) {
      toWorld = node.WorldMatrix();
      scale = std::abs(node.Scale().x);
    }
    const bool followsNode =
        settings.facing == Settings::Facing::Flat || settings.facing == Settings::Facing::Node;
    const Node& axes = followsNode ? node : viewer;
    right = axes.Right();
    up = settings.facing == Settings::Facing::Flat ? axes.Forward() : axes.Up();
  }

  Color ColorOf(const Particle& particle) const {
    return particle.color * settings.colorOverLife.At(particle.Progress());
  }

  Mat4 MatrixOf(const Particle& particle) const {
    // Size comes first, then turn, then place. The node's rotation reaches only the centre and
    // does not turn the mesh.
    const Mat4 turned = glm::translate(Mat4(1), CenterOf(particle)) *
                        glm::mat4_cast(AngleAxis(particle.rotation, particle.tumbleAxis));
    return glm::scale(turned, Vec3(SizeOf(particle)));
  }

  void AddQuad(const Particle& particle, std::vector<QuadVertex>& corners) const {
    const Vec3 center = CenterOf(particle);
    const auto [across, along] = HalfSides(particle, center);
    const Color color = ColorOf(particle);
    const Vec2 cell = CellOf(particle);
    // Corner y 0 is the upper edge. On a sheet of 4 by 2, cell (1, 1) runs from (0.25, 0.5) to
    // (0.5, 1) in texture coordinates.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      const Vec3 position = center + across * (2 * corner.x - 1) + along * (1 - 2 * corner.y);
      corners.push_back({position, (cell + corner) / settings.sheet, color});
    }
  }

 private:
  Vec3 CenterOf(const Particle& particle) const { return toWorld * Vec4(particle.position, 1); }

  float SizeOf(const Particle& particle) const {
    const float size = particle.size * settings.sizeOverLife.At(particle.Progress()) * scale;
    if (settings.shrinkWithin <= 0 || isOrthographic) return size;
    // At half the distance of shrinkWithin the size is halved too, which cancels the perspective.
    // Behind the camera it is 0.
    return size * Clamp01(glm::dot(CenterOf(particle) - viewer.Position(), viewer.Forward()) /
                          settings.shrinkWithin);
  }

  Vec2 CellOf(const Particle& particle) const {
    // The cap holds the last frame to the end of life: with 8 frames on a sheet of 8, a progress
    // of 1 would give 8 and wrap to the start, while 0.999 gives 7.
    const float played = std::floor(settings.framesPerLife * std::min(particle.Progress(), 0.999F));
    const float frame = glm::mod(particle.frame + played, settings.sheet.x * settings.sheet.y);
    return {glm::mod(frame, settings.sheet.x), std::floor(frame / settings.sheet.x)};
  }

  std::pair<Vec3, Vec3> HalfSides(const Particle& particle, Vec3 center) const {
    const float halfWidth = SizeOf(particle) / 2;
    const float halfHeight = halfWidth * settings.aspect;
    if (settings.facing == Settings::Facing::Stretched) {
      const Vec3 motion = toWorld * Vec4(particle.velocity + particle.drift, 0);
      const Vec3 sight = isOrthographic ? viewer.Forward() : center - viewer.Position();
      // At right angles to motion and sight, so that the width faces the viewer. Motion straight
      // along the sight leaves no side, and the quad falls back to the camera's axes below.
      const Vec3 side = Normalized(glm::cross(motion, sight));
      if (side != kZero) {
        // At speed 10, a stretch of 0.1 adds 0.5 to the half height, and so 1 to the whole.
        return {side * halfWidth, Normalized(motion) * halfHeight + motion * (settings.stretch / 2)};
      }
    }
    const float sine = std::sin(glm::radians(particle.rotation));
    const float cosine = std::cos(glm::radians(particle.rotation));
    return {(right * cosine + up * sine) * halfWidth, (up * cosine - right * sine) * halfHeight};
  }

  const Settings& settings;
  const Node& viewer;
  bool isOrthographic;
  Mat4 toWorld{1};
  float scale = 1;
  Vec3 right;
  Vec3 up;
};

}  // namespace

BRAK_COMPONENT(ParticleSystem);

ParticleSystem::ParticleSystem() : emitter(std::make_unique<Emitter>()) {}
// Defined here because unique_ptr needs the complete Emitter to delete it, and the header only
// declares that class.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Play(Children children) {
  for (const auto& system : Family(children)) {
    Emitter& each = *system->emitter;
    // Not IsLive: a system may be told to play while its node is being activated, before its own turn.
    const bool isOn = system->IsEnabled() && system->GetNode().IsActiveInScene();
    // Start resets the clock but leaves the particles, so an effect played again adds to those
    // still alive.
    if (isOn && !(each.settings.loop && each.IsEmitting())) each.Start();
  }
}

void ParticleSystem::Stop(Children children) {
  for (const auto& system : Family(children)) system->emitter->Stop();
}

void ParticleSystem::Clear(Children children) {
  for (const auto& system : Family(children)) system->emitter->Clear();
}

bool ParticleSystem::IsPlaying() const {
  return emitter->IsEmitting() || ParticleCount() > 0;
}

int ParticleSystem::ParticleCount() const {
  return static_cast<int>(emitter->Particles().size());
}

void ParticleSystem::Submit(DrawList& list) {
  if (ParticleCount() == 0) return;
  const ParticleShaper shaper(emitter->settings, GetNode(), list.GetCamera());
  if (const auto& model = emitter->settings.model) {
    const Model::Shape& shape = model->ShapeAt(0);
    for (int part = 0; part < std::ssize(shape.materials); ++part) {
      // A material set on the renderer takes the place of the model's own, for each part.
      const Material& material = SharedMaterials().empty() ? *shape.materials[part] : *SharedMaterial();
      for (const Particle& particle : emitter->Particles()) {
        list.AddMesh(*shape.mesh, part, material, shaper.MatrixOf(particle), {}, shaper.ColorOf(particle));
      }
    }
    return;
  }
  std::vector<QuadVertex> corners;
  corners.reserve(emitter->Particles().size() * 4);
  for (const Particle& particle : emitter->Particles()) shaper.AddQuad(particle, corners);
  list.AddWorldQuads(corners, nullptr, SharedMaterial().get());
}

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  BRAK_FIELDS(fields, playOnEnable);
  emitter->settings.Describe(fields);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) emitter->Start();
}

void ParticleSystem::OnAnimate() {
  emitter->Advance(Time::Delta(), GetNode());
}

void ParticleSystem::OnDisable() {
  // OnAnimate does not advance a disabled system, so particles left here would wait, unaged, until
  // it is enabled again.
  emitter->Stop();
  emitter->Clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(Children children) {
  if (children == Children::No) return {this};
  return GetNode().GetComponentsInChildren<ParticleSystem>();
}

}  // namespace brakkovar
