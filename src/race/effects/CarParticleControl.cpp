/*
 * Hangs pooled effects on a car. An effect asked for by kind is spawned on demand and held in
 * particleTable, which decides whether a new request is ignored and which node a stop gives back
 * to the pool. The drift marks take another path: they are spawned once at the wheels, shortly
 * after the start, and from then on are just switched on and off. Init has to supply carMove
 * before either path relies on it.
 */
#include "race/effects/CarParticleControl.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "race/cars/CarMove.h"
#include "race/cars/Hero.h"
#include "race/cars/PlayerWheelsRotation.h"
#include "race/control/CarManager.h"

namespace brakkovar {

namespace {

// In the order of CarParticleType.
constexpr std::string_view kEffectAssets[] = {"FX_wudijiasu01_hg",   "FX_hudun02",       "FX_citie01_hg",
                                              "FX_shandian01_hg",    "FX_xuanyun01_hg",  "FX_bianda01_hg",
                                              "FX_merrinjiasu01_hg", "FX_chidaoju01_hg", "FX_merringongji_hg",
                                              "FX_tamselbianshen01", "FX_baozha01_hg"};

// From a wheel's hub to where it meets the road, by hero.
constexpr Vec3 kEffectOfsetVec[kHeroCount] = {
    {0, -0.56F, -0.28F}, {0, -0.45F, -0.2F}, {0, -0.8F, -0.4F}, {0, -0.7F, -0.35F}, {0, 0, 0}};

constexpr std::size_t kWheelCount = 4;
constexpr float kDriftEffectDelay = 0.1F;
constexpr float kHoverHeight = 4.5F;

Pool& EffectPool() {
  return Pool::Named("CarParticlePool");
}

bool Hovers(Hero hero) {
  return hero == Hero::Sweval || hero == Hero::Pettin;
}

}  // namespace

BRAK_COMPONENT(CarParticleControl);

void CarParticleControl::Init() {
  carMove = GetComponent<CarMove>();
  particleTable.clear();
}

void CarParticleControl::OnStart() {
  // LoadDriftEffects does not try again, so carMove and its carTransform must be set before this
  // delay of 0.1 seconds is over.
  CallAfter(kDriftEffectDelay, [this] { LoadDriftEffects(); });
}

void CarParticleControl::LoadDriftEffects() {
  if (!carMove || !carMove->carTransform) return;
  traceList = SpawnAtWheels("FX_taihen01");
  sparkList = SpawnAtWheels("FX_huohua02");
}

std::vector<Ref<Node>> CarParticleControl::SpawnAtWheels(std::string_view asset) const {
  Node& kart = *carMove->carTransform;
  const auto wheels = kart.GetComponentsInChildren<PlayerWheelsRotation>();
  // A kart without exactly four wheels gets an empty list, and showing or hiding its drift marks
  // then does nothing.
  if (wheels.size() != kWheelCount) return {};

  const int hero = IDTool::GetModelType(carMove->carId);
  // Model types count from 1, so type 2 reads row 1 of the table, {0, -0.45, -0.2}. A type outside
  // the table puts the effect at the hub itself.
  const Vec3 offset = hero >= 1 && hero <= kHeroCount ? kEffectOfsetVec[hero - 1] : kZero;
  std::vector<Ref<Node>> effects;
  for (const Ref<PlayerWheelsRotation>& wheel : wheels) {
    const Ref<Node> effect = effects.emplace_back(EffectPool().Spawn(asset, kart));
    // Stays hidden until ShowTrace or ShowSpark asks for it.
    effect->SetActive(false);
    effect->SetPosition(wheel->GetNode().Position() + offset);
  }
  return effects;
}

void CarParticleControl::Show(const std::vector<Ref<Node>>& effects, bool shown) {
  for (const Ref<Node>& effect : effects) effect->SetActive(shown);
}

void CarParticleControl::PlayParticle(CarParticleType particleType, bool autoStop, float waitTime) {
  if (IsPlaying(particleType)) return;
  const Ref<Node> effect = EffectPool().Spawn(kEffectAssets[static_cast<int>(particleType)], GetNode());
  // The two hovering heroes get this one effect 4.5 higher than the others do.
  const bool isRaised = particleType == CarParticleType::ShapeSpeedUp && Hovers(HeroOf(carMove->carId));
  effect->SetLocalPosition(CarManager::carBackOffset + kUp * (isRaised ? kHoverHeight : 0));
  effect->SetLocalRotation(kNoRotation);
  effect->GetComponent<ParticleSystem>()->Play();

  particleTable[particleType] = effect;
  if (autoStop) StartRoutine(StopAfter(particleType, waitTime));
}

Routine CarParticleControl::StopAfter(CarParticleType particleType, float waitTime) {
  co_await Seconds(waitTime);
  StopParticle(particleType);
}

void CarParticleControl::StopParticle(CarParticleType particleType) {
  // Extracting takes the entry out of the table while the handle keeps the node for the two calls
  // below. A kind that is not running gives an empty handle, so stopping it, or stopping it twice,
  // is harmless.
  const auto running = particleTable.extract(particleType);
  if (!running) return;
  running.mapped()->GetComponent<ParticleSystem>()->Stop();
  EffectPool().Return(*running.mapped());
}

}  // namespace brakkovar
