/*
 * Defines how the simple pickups react when a car drives into them. Coins, eggs and prop pickups
 * remove themselves from the road, then pay the player, raise the egg count or fill the
 * collector's prop slot. A boost pad changes only the car. The egg alone decides in Init whether
 * it appears at all.
 */
#include "race/items/Pickups.h"

#include "data/edition/PlatformSetting.h"
#include "engine/core/Random.h"
#include "race/control/GameData.h"
#include "race/control/RaceRoles.h"
#include "race/effects/SceneParticleController.h"
#include "race/props/PropControl.h"

namespace brakkovar {

using Sound = AudioManger::SoundName;

BRAK_COMPONENT(CoinProp);
BRAK_COMPONENT(SpeedUpProp);
BRAK_COMPONENT(ColorEggProp);
BRAK_COMPONENT(CommonProp);

void CoinProp::Describe(Fields& fields) {
  PropsBase::Describe(fields);
  BRAK_FIELDS(fields, coinType);
}

void CoinProp::GetItem(Ref<PropControl> collector) {
  constexpr float kSparkleLead = 3.5F;
  if (!collector) return;
  Vanish();
  Node& car = collector->GetNode();
  // The sparkle starts 3.5 units ahead of the car along its heading, and the car itself is handed
  // to the effect.
  SceneParticleController::Instance()->PlayParticle(kCoinEffect,
                                                    car.Position() + car.Forward() * kSparkleLead, car);

  if (!collector->isPlayer) return;
  AddValueByID();
  RaceHud::Get().DropCoin(GetNode().Position(), 1);
  collector->PlayerHears(coinType == CoinType::Big ? Sound::GetCoin : Sound::Get);
}

// There is no Vanish here, so the pad stays on the road for the cars behind.
void SpeedUpProp::GetItem(Ref<PropControl> collector) {
  constexpr float kBoostSeconds = 1;
  if (collector) collector->StartSpeedAdd(kBoostSeconds);
}

void ColorEggProp::Init() {
  PropsBase::Init();
  RaceActivities& activities = RaceActivities::Get();
  // The chance is drawn last, and only if the edition and the activity both allow eggs. With a
  // probability of 0.25, a draw of 0.2 keeps the egg and 0.3 hides it.
  const bool shows = PlatformSetting::CurrentPayVersion() != PayVersionItemType::RovoRi &&
                     activities.IsEggExchangeEnabled() && Random::Value() <= activities.ColorEggProbability();
  if (!shows) Vanish();
}

void ColorEggProp::GetItem(Ref<PropControl> /*collector*/) {
  Vanish();
  ++GameData::Instance()->curEggCount;
  AudioManger::Instance().PlaySound(Sound::GetCoin);
  RaceHud::Get().ShowGetColorEgg();
}

void CommonProp::GetItem(Ref<PropControl> collector) {
  if (!collector) return;
  Vanish();
  collector->GetProp(id);
}

}  // namespace brakkovar
