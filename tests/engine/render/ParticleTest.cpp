/*
 * Checks how many particles are emitted, when and where. Systems are built from JSON settings and
 * run with the world's clock, except in the test of spreading, which advances an Emitter by hand.
 */
#include "engine/render/particles/Emitter.h"
#include "engine/render/particles/ParticleSystem.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

Ref<ParticleSystem> BuildSystem(const std::string& fields) {
  // The fields come as bare JSON members; the closing braces end the component, the component list
  // and the node.
  return Build(R"({"components": {"ParticleSystem": {)" + fields + "}}}").GetComponent<ParticleSystem>();
}

TEST(Particles, AreEmittedAsTheSettingsSay) {
  struct Case {
    std::string fields;
    double seconds;
    int count;
  };
  // Looping every 0.2 seconds gives bursts at 0, 0.2, 0.4, 0.6 and 0.8, so 5 times 2 particles by
  // 0.9. The rate of 10.5 gives 10 after 3 seconds, not 31, because emission without a loop ends
  // after the default duration. Prewarmed, ten particles aged 0 to 0.9 are alive at once.
  const Case cases[] = {
      {R"("burst": 7)", 0.1, 7},
      {R"("burst": 7)", 1.2, 0},
      {R"("burst": 7, "maxParticles": 5)", 0.1, 5},
      {R"("burst": 7, "delay": 0.5)", 0.4, 0},
      {R"("burst": 7, "delay": 0.5)", 0.6, 7},
      {R"("burst": 7, "playOnEnable": false)", 0.1, 0},
      {R"("burst": 2, "loop": true, "duration": 0.2, "life": 9)", 0.9, 10},
      {R"("bursts": [{"time": 0.2, "count": 3}, {"time": 0.6, "count": 4}])", 0.4, 3},
      {R"("rate": 10.5, "life": 9)", 3, 10},
      {R"("rate": 10, "life": 0.99, "loop": true, "prewarm": true)", kFrameSeconds, 10},
  };
  for (const Case& each : cases) {
    const auto system = BuildSystem(each.fields);
    RunSeconds(each.seconds);
    EXPECT_EQ(system->ParticleCount(), each.count) << each.fields << " after " << each.seconds;
  }
}

TEST(Particles, PlayAndStopReachTheChildrenAndAPooledEffectComesBackClean) {
  Node& effect = Build(R"({"components": {"ParticleSystem": {"playOnEnable": false}}, "children": [
    {"name": "Child", "components": {"ParticleSystem": {"playOnEnable": false, "loop": true, "rate": 30}}}]})");
  const auto root = effect.GetComponent<ParticleSystem>();
  const auto child = effect.Child(0).GetComponent<ParticleSystem>();
  root->Play(ParticleSystem::Children::No);
  EXPECT_FALSE(child->IsPlaying());

  root->Play();
  RunSeconds(2);
  root->Stop();
  // A stopped system still counts as playing while its last particles live, here for more than 0.5
  // seconds but less than 1.1.
  RunSeconds(0.5);
  EXPECT_TRUE(child->IsPlaying());
  RunSeconds(0.6);
  EXPECT_FALSE(child->IsPlaying());

  root->Play();
  RunSeconds(0.5);
  effect.SetActive(false);
  // Playing while inactive must not be remembered, and with playOnEnable off, activation starts
  // nothing either.
  root->Play();
  effect.SetActive(true);
  EXPECT_FALSE(child->IsPlaying());
}

TEST(Particles, AreSpreadAlongTheWayButNotAlongAJumpToTheStart) {
  Node& car = Node::Create("Car");
  Emitter emitter;
  emitter.settings.space = ParticleSettings::Space::World;
  emitter.settings.ratePerUnit = 0.5F;
  emitter.Start();
  // The first position is a jump that emits nothing. The next 8 units at 0.5 particles per unit
  // give 4, spaced 2 apart.
  for (const float z : {1000, 1008}) {
    car.SetPosition({0, 0, z});
    emitter.Advance(0.1F, car);
  }
  std::vector<float> places;
  for (const Particle& particle : emitter.Particles()) places.push_back(particle.position.z);
  EXPECT_THAT(places, testing::ElementsAre(1002, 1004, 1006, 1008));
}

TEST(Particles, LeaveTheGamesChanceAlone) {
  Random::Seed(5);
  BuildSystem(R"("rate": 100, "speed": [1, 5])");
  RunSeconds(1);
  // The next shared value must still be the first one of seed 5, so emission may not draw from
  // Random.
  EXPECT_EQ(Random::Value(), RandomStream(5).Value());
}

}  // namespace
}  // namespace brakkovar
