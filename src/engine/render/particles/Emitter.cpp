/*
 * Gives birth to the particles of one system, moves them and lets them die. Start sets the clock
 * to minus the delay. Advance then has Locate write the node's place and the length of the frame
 * into `site`, and Run moves the living, drops the expired and emits new ones. Move, Emit and
 * Spawn read `site`, so Locate must come before Run. In local space `site` stays at the origin,
 * unturned and unscaled, and the node's matrix is left to the drawing.
 */
#include "engine/render/particles/Emitter.h"

#include <numbers>

namespace brakkovar {
namespace {

using Settings = ParticleSettings;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kPrewarmStep = 0.05F;

std::uint64_t NextSeed() {
  static std::uint64_t emitters = 0;
  return ++emitters;
}

}  // namespace

Emitter::Emitter() : random(NextSeed()) {}

void Emitter::Start() {
  emitting = true;
  fresh = true;
  time = -settings.delay;
  owed = 0;
}

void Emitter::Advance(float seconds, const Node& node) {
  if (!emitting && particles.empty()) return;
  if (fresh && settings.prewarm) {
    Locate(node, kPrewarmStep);
    // With a longest life of 2 this runs about 40 steps. `fresh` stays set until the second Locate
    // is over, so neither the warm-up nor the first frame sees any travel.
    for (float warmed = 0; warmed < settings.life.max; warmed += kPrewarmStep) Run();
  }
  Locate(node, seconds);
  fresh = false;
  // Spawn divides by the seconds, so a frame of no length must not reach Run.
  if (seconds > 0) Run();
}

void Emitter::Locate(const Node& node, float seconds) {
  if (settings.space == Settings::Space::Local) {
    site = {.down = glm::inverse(node.Rotation()) * -kUp, .seconds = seconds};
    return;
  }
  // An effect that has just been put somewhere has not travelled there.
  const Vec3 travel = fresh ? kZero : node.Position() - site.position;
  site = {node.Position(), travel, node.Rotation(), std::abs(node.Scale().x), -kUp, seconds};
}

void Emitter::Run() {
  // The new come last, because Spawn already moves them by their own part of the frame.
  for (Particle& particle : particles) Move(particle, site.seconds);
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting) Emit();
}

void Emitter::Move(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.rotation += particle.spin * seconds;
  particle.velocity += site.down * (settings.gravity * site.scale * seconds);
  // Exponential, so that the loss does not depend on the frame rate: drag 2 leaves exp(-1), about
  // 0.37, after half a second, in one step or in many.
  if (settings.drag != 0) particle.velocity *= std::exp(-settings.drag * seconds);
  particle.position += (particle.velocity + particle.drift) * seconds;
  if (settings.orbit == 0) return;
  const Quat turn = AngleAxis(settings.orbit * seconds, site.rotation * kUp);
  particle.position = site.position + turn * (particle.position - site.position);
  particle.velocity = turn * particle.velocity;
}

void Emitter::Emit() {
  const float from = time;
  time += site.seconds;
  if (time <= 0) return;

  const float end = settings.loop ? time : std::min(time, settings.duration);
  // Only time after the delay counts, and the fraction is carried over: at rate 10, frames of 0.05
  // seconds add 0.5 each, so every second frame bears one particle.
  owed += settings.rate * (end - std::max(from, 0.0F)) + settings.ratePerUnit * glm::length(site.travel);
  const float due = std::floor(owed);
  owed -= due;
  // Spread over the frame, or a fast car would leave its smoke in clumps.
  const int count = static_cast<int>(std::min<float>(due, settings.maxParticles));
  for (int i = count - 1; i >= 0; --i) Spawn(static_cast<float>(i) / count);

  int burstCount = BurstsBetween(from, time);
  // With duration 1, a frame from 0.95 to 1.05 wraps to 0.05 and then counts the bursts from 0 up
  // to 0.05. This ends because ParticleSettings::Describe refuses a duration of 0 or less.
  while (settings.loop && time > settings.duration) {
    time -= settings.duration;
    burstCount += BurstsBetween(0, time);
  }
  for (int i = 0; i < burstCount; ++i) Spawn(0);
  emitting = time <= settings.duration;
}

int Emitter::BurstsBetween(float from, float to) const {
  int count = 0;
  for (const Settings::Burst& burst : settings.bursts) {
    // Half open, so a burst on the border of two frames goes off once.
    if (burst.time >= from && burst.time < to) count += burst.count;
  }
  return count;
}

void Emitter::Spawn(float shareOfFrameAgo) {
  if (std::ssize(particles) >= settings.maxParticles) return;
  const auto [place, heading] = DrawPlaceAndHeading();
  const auto toSite = [&](Vec3 vector) { return site.rotation * vector * site.scale; };

  Particle& particle = particles.emplace_back();
  particle.position = site.position - site.travel * shareOfFrameAgo + toSite(place);
  particle.velocity =
      toSite(heading * settings.speed.Draw(random)) + site.travel / site.seconds * settings.inheritVelocity;
  particle.drift = toSite(settings.velocity);
  particle.size = settings.size.Draw(random) * site.scale;
  particle.rotation = settings.rotation.Draw(random);
  particle.spin = settings.spin.Draw(random);
  particle.life = settings.life.Draw(random);
  particle.frame =
      random.Range(static_cast<int>(settings.frame.min), static_cast<int>(settings.frame.max) + 1);
  if (settings.model) particle.tumbleAxis = DrawDirection(-1);
  if (!settings.colors.empty()) {
    particle.color = settings.colors[random.Range(0, static_cast<int>(settings.colors.size()))];
  }
  Move(particle, site.seconds * shareOfFrameAgo);
}

std::pair<Vec3, Vec3> Emitter::DrawPlaceAndHeading() {
  const float radius = settings.radius.Draw(random);
  const auto outward = [&](Vec3 heading) { return std::pair(heading * radius, heading); };
  switch (settings.shape) {
    case Settings::Shape::Sphere:
      return outward(DrawDirection(-1));
    case Settings::Shape::Hemisphere: {
      const Vec3 ahead = DrawDirection(0);
      return outward({ahead.x, ahead.z, ahead.y});
    }
    case Settings::Shape::Circle: {
      const float turn = random.Range(0.0F, kFullTurn);
      return outward({std::cos(turn), 0, std::sin(turn)});
    }
    case Settings::Shape::Cone: {
      const Vec3 heading = DrawDirection(std::cos(glm::radians(settings.angle)));
      // The place follows the sideways lean of the heading, so the cone widens as it goes. At
      // angle 0 there is no lean, and the turn is drawn instead.
      const float turn =
          settings.angle > 0 ? std::atan2(heading.y, heading.x) : random.Range(0.0F, kFullTurn);
      return {Vec3(std::cos(turn), std::sin(turn), 0) * radius, heading};
    }
    case Settings::Shape::Box:
      break;
  }
  return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5F) * settings.box, kForward};
}

// Evenly from the cap of the unit sphere around +z.
Vec3 Emitter::DrawDirection(float lowestZ) {
  // Slices of equal height cut equal areas from a sphere, so an even z spreads evenly. A lowest z
  // of -1 gives the whole sphere, 0 a half.
  const float z = random.Range(lowestZ, 1.0F);
  const float turn = random.Range(0.0F, kFullTurn);
  const float across = std::sqrt(std::max(1 - z * z, 0.0F));
  return {across * std::cos(turn), across * std::sin(turn), z};
}

}  // namespace brakkovar
