/*
 * Holds a racing car's single prop slot and turns a held prop into its effect. Touching an item
 * leads through its GetItem, often back to GetProp, which shows the icon for the player or starts
 * a timer for an opponent. Both ways of use meet in UseCurProp, which dispatches by type and
 * empties the slot. Init must run first, since it finds the car's other components.
 */
#include "race/props/PropControl.h"

#include "data/tables/PropConfigData.h"
#include "engine/core/Random.h"
#include "race/cars/CarMove.h"
#include "race/control/GameData.h"
#include "race/control/RaceRoles.h"
#include "race/control/RaceTime.h"
#include "race/effects/CarParticleControl.h"
#include "race/items/ItemBase.h"

namespace brakkovar {

namespace {

constexpr float kShortestOpponentDelay = 0.5F;
constexpr float kLongestOpponentDelay = 2.5F;
constexpr int kFlyBombCount = 3;

}  // namespace

BRAK_COMPONENT(PropControl);

void PropControl::Describe(Fields& fields) {
  BRAK_FIELDS(fields, isPlayer);
}

void PropControl::Init() {
  carMove = GetComponent<CarMove>();
  carParticleControl = GetComponent<CarParticleControl>();
  // Only the player's car looks up this node; on the others magnetCheckGO stays null.
  if (isPlayer) magnetCheckGO = GetNode().Find("MagnetCheck");
}

void PropControl::OnTriggerEnter(Collider& other) {
  // The item decides what happens, so new kinds need no change here.
  if (const Ref<ItemBase> item = ItemBase::Of(other)) item->GetItem(this);
}

void PropControl::GetProp(int propId) {
  curHavePropId = propId;
  if (isPlayer) {
    RaceHud::Get().SetPropIcon(PropConfigData::Instance().GetIconName(propId));
  } else {
    // Restarting drops the old timer, which would otherwise use the new prop after what was left
    // of the old wait.
    RestartRoutine("IEAutoUseProp", IEAutoUseProp());
  }
}

Routine PropControl::IEAutoUseProp() {
  // A pause, and then robot form, hold the opponent up before its random delay begins.
  co_await WhilePaused();
  while (isShapeShift) co_await NextFrame();
  co_await Seconds(Random::Range(kShortestOpponentDelay, kLongestOpponentDelay));
  UseCurProp();
}

void PropControl::UseCurProp() {
  // The timer or the player may ask with an empty slot, and 0 means there is nothing to use.
  if (curHavePropId == 0) return;
  UsePropByType(static_cast<PropType>(curHavePropId));
  // Emptied only after the dispatch, so the effect starts while the slot is still filled.
  curHavePropId = 0;
}

// Can be called without a held prop, as it neither reads nor clears the slot. Only the player's
// uses are counted, for the activities and in GameData.
void PropControl::UsePropByType(PropType propType) {
  Dispatch(propType);
  if (!isPlayer) return;
  RaceActivities::Get().CountPropUse();
  GameData::Instance()->SetItemUseCount(GameData::Instance()->ItemUseCount() + 1);
}

// Timed effects take their length from GameData, while a held missile fires one and a bomb salvo
// three. A value with no case does nothing, so a new PropType needs a line here.
void PropControl::Dispatch(PropType propType) {
  const GameData& race = *GameData::Instance();
  // clang-format off
  switch (propType) {
    case PropType::SpeedUp:          return StartSpeedUp(race.SpeedUpTime);
    case PropType::FlyBmob:          return StartFlyBomb(kFlyBombCount);
    case PropType::Shield:           return StartShield(race.ShieldTime);
    case PropType::ShapeShift:       return StartShapeShift(race.ShapeTime);
    case PropType::Missile:          return StartMissile(1);
    case PropType::BananaPeel:       return StartBananaPeel();
    case PropType::Mushroom:         return StartMushroom(race.MushroomTime);
    case PropType::FireBall:         return StartFireBall(race.FireBallTime);
    case PropType::Mine:             return StartMine();
    case PropType::Gloves:           return StartGloves();
    case PropType::CuttleFish:       return StartCuttleFish();
    case PropType::GreenTurtleShell: return StartGreenTurtleShell();
    case PropType::RedTurtleShell:   return StartRedTurtleShell();
    case PropType::Lighting:         return StartLighting();
    case PropType::SpeedAdd:         return StartSpeedAdd(race.SpeedAddTime);
  }
  // clang-format on
}

// Callers need not check whose car it is: for an opponent this does nothing.
void PropControl::PlayerHears(AudioManger::SoundName sound) const {
  if (isPlayer) AudioManger::Instance().PlaySound(sound);
}

void PropControl::ShowHitTip(PropType prop) const {
  if (isPlayer) RaceHud::Get().ShowHit(prop);
}

void PropControl::ShowBeHitTip(PropType prop) const {
  if (isPlayer) RaceHud::Get().ShowBeHit(prop);
}

}  // namespace brakkovar
