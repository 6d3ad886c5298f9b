/*
 * Runs a prop box that is emptied and refilled instead of vanishing. GetItem hides the contents
 * through Rearm, picks a prop and hands it to the collector. The pick is the fixed propId, or a
 * roll against the table, which has separate rates for the player and for opponents.
 */
#include "race/items/RandomProp.h"

#include "data/tables/PropConfigData.h"
#include "engine/core/Random.h"
#include "race/control/RaceTime.h"
#include "race/effects/CarParticleControl.h"
#include "race/props/PropControl.h"

namespace brakkovar {

namespace {

constexpr float kRearmSeconds = 3;
constexpr float kEffectSeconds = 2;

}  // namespace

BRAK_COMPONENT(RandomProp);

int RollProp(bool isPlayer) {
  constexpr int kFirst = static_cast<int>(PropType::ShapeShift);
  constexpr int kLast = static_cast<int>(PropType::SpeedAdd);
  const PropConfigData& props = PropConfigData::Instance();
  const auto roll = static_cast<float>(Random::Range(1, 101));

  float percent = 0;
  // The rates are added up until they reach the roll. If the first two are 0.2 and 0.3, the limits
  // are 20 and 50, so a roll of 35 gives the second prop. The ids between the two ends must
  // therefore be consecutive.
  for (int id = kFirst; id <= kLast; ++id) {
    percent += (isPlayer ? props.GetPropRate(id) : props.GetNPCPropRate(id)) * 100;
    if (roll <= percent) return id;
  }
  // Reached when the rates add up to less than the roll, so a prop is still handed out.
  return kFirst;
}

void RandomProp::Describe(Fields& fields) {
  PropsBase::Describe(fields);
  BRAK_FIELDS(fields, propId);
}

void RandomProp::Init() {
  PropsBase::Init();
  // A refill left over from earlier use must not run on into the new one.
  StopRoutine("Rearm");
  ShowContents(true);
}

void RandomProp::GetItem(Ref<PropControl> collector) {
  if (!collector) return;
  RestartRoutine("Rearm", Rearm());
  // The id is replaced at each pickup, while propId keeps the fixed choice.
  id = propId != 0 ? propId : RollProp(collector->isPlayer);
  collector->GetProp(id);
  collector->carParticleControl->PlayParticle(CarParticleType::RandomProp, true, kEffectSeconds);
  collector->PlayerHears(AudioManger::SoundName::GetScore);
}

Routine RandomProp::Rearm() {
  ShowContents(false);
  co_await RaceSeconds(kRearmSeconds);
  ShowContents(true);
}

void RandomProp::ShowContents(bool shown) {
  // Only the children are switched, so the box's own node stays active while it is empty.
  for (const Ref<Node>& child : GetNode().Children()) child->SetActive(shown);
}

}  // namespace brakkovar
