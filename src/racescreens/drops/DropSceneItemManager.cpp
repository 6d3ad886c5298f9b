/*
 * Throws coins from the item pool to resting places around a boss, each on a flight of 0.4
 * seconds. The ring is thrown all at once, while the shower is a routine on this component that
 * throws one coin a frame.
 */
#include "racescreens/drops/DropSceneItemManager.h"

#include "data/services/GlobalConst.h"
#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"
#include "race/items/ItemBase.h"

namespace brakkovar {
namespace {

constexpr float kFlightSeconds = 0.4F;

constexpr int kRingCoins = 11;
constexpr float kRingHeight = 4;
constexpr float kRingRadius = 3;

constexpr int kCoinsPerLane = 6;
constexpr float kLaneSpread = 8.75F;
constexpr float kRowSpacing = 4;
constexpr float kLowestStart = 9;
constexpr float kHighestStart = 13;
constexpr float kRestHeight = 1;
constexpr float kSideScatter = 0.5F;
constexpr float kDepthScatter = 2;

void ThrowCoin(Vec3 from, Vec3 to) {
  Node& coin = *ItemPool().Spawn("CoinProp");
  coin.SetPosition(from);
  Tween::MoveTo(coin, to, kFlightSeconds);
}

// Scatters upwards only: a value of 4 with a scatter of 2 gives 4 to 6.
float Scattered(float value, float scatter) {
  return Random::Range(value, value + scatter);
}

}  // namespace

DropSceneItemManager& DropSceneItemManager::Instance() {
  if (!_instance) _instance = Node::Create("DropSceneItemManager").AddComponent<DropSceneItemManager>();
  return *_instance;
}

void DropSceneItemManager::BossExplodeCoin(const Node& bossTran) {
  const Vec3 centre = bossTran.Position() + kUp * kRingHeight;
  for (int i = 0; i < kRingCoins; ++i) {
    // The coins stand 360 / 11, about 32.7 degrees apart, the first straight up. Turning about the
    // forward axis keeps the ring upright, and a radius of 3 around a centre 4 up leaves each coin
    // at least 1 above the boss's position.
    const Vec3 outward = AngleAxis(360.0F * static_cast<float>(i) / kRingCoins, kForward) * kUp;
    ThrowCoin(centre, centre + outward * kRingRadius);
  }
}

void DropSceneItemManager::BossDeadExplodeCoin(const Node& bossTran) {
  // Passes on the depth alone, so the shower does not need the boss's node in later frames.
  StartRoutine(Shower(bossTran.Position().z));
}

Routine DropSceneItemManager::Shower(float firstZ) {
  for (const float lane : GlobalConst::lanes) {
    for (int row = 0; row < kCoinsPerLane; ++row) {
      const float x = lane * kLaneSpread;
      // Rows begin 0, 4, 8 and so on up to 20 past firstZ. Start and end are scattered separately,
      // so a coin can fall at a slant.
      const float z = firstZ + kRowSpacing * static_cast<float>(row);
      const Vec3 from{x, Random::Range(kLowestStart, kHighestStart), Scattered(z, kDepthScatter)};
      ThrowCoin(from, {Scattered(x, kSideScatter), kRestHeight, Scattered(z, kDepthScatter)});
      co_await NextFrame();
    }
  }
}

}  // namespace brakkovar
