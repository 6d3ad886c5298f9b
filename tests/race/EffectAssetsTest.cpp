// The shipped effects keep what the race expects of them.
#include "engine/core/Assets.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

// Counts the particles of the whole hierarchy, because an effect may emit from its children rather
// than its root.
int ParticlesOf(Node& effect) {
  int count = 0;
  for (const Ref<ParticleSystem>& system : effect.GetComponentsInChildren<ParticleSystem>()) {
    count += system->ParticleCount();
  }
  return count;
}

TEST(EffectAssets, EveryNamedEffectPlaysFromItsRoot) {
  int played = 0;
  for (const std::string& file : Assets::List("Effects")) {
    if (!file.starts_with("FX_")) continue;
    // Cuts the file extension off, as prefabs are named without it.
    Node& effect = Instantiate("Effects/" + file.substr(0, file.rfind('.')));
    ASSERT_TRUE(effect.GetComponent<ParticleSystem>()) << file;
    EXPECT_TRUE(RunUntil([&] { return ParticlesOf(effect) > 0; }, 1)) << file;
    ++played;
  }
  // Without this, an empty listing or a changed prefix would let the test pass unrun.
  EXPECT_GT(played, 0);
}

TEST(EffectAssets, SceneEffectsAreOverBeforeTheirPoolTakesThemBack) {
  for (const std::string name : {"explosion", "FX_baozha02_hg", "FX_daodan02_hg", "FX_jinbi01_hg"}) {
    Node& effect = Instantiate("Effects/" + name);
    // Two frames prove that the effect started; otherwise having no particles 1.9 seconds later
    // would mean nothing.
    RunFrames(2);
    EXPECT_GT(ParticlesOf(effect), 0) << name;
    RunSeconds(1.9);
    EXPECT_EQ(ParticlesOf(effect), 0) << name;
  }
}

}  // namespace
}  // namespace brakkovar
