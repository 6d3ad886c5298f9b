/*
 * Decides what a prop hit does to this kart. A hit method asks TakesHardHit or TakesSoftHit first,
 * returns if refused, and otherwise acts on the car and counts the hit. Hard hits end in
 * EndHardHit, which starts the protection; soft ones only slow the car or ink the screen. Asking
 * can use up the shield, so it must be done just once per hit.
 */
#include "engine/core/Log.h"
#include "race/cars/CarMove.h"
#include "race/control/GameData.h"
#include "race/props/PropControl.h"

namespace brakkovar {

namespace {

using Sound = AudioManger::SoundName;

constexpr float kHinderedSpeedShare = 0.5F;

}  // namespace

// A shield takes any one hit, but only a hit that would have done something.
bool PropControl::TakesSoftHit() {
  if (isSpeedUp || isShapeShift) return false;
  if (!isShield) return true;
  StopShield();
  return false;
}

// isInvincible is tested first, so a hit during the protection stops there and does not cost the
// shield.
bool PropControl::TakesHardHit() {
  return !isInvincible && TakesSoftHit();
}

// Leaves at once for rivals, whose hits are neither counted nor heard. A missing tip or sound is
// simply left out.
void PropControl::CountHit(std::optional<PropType> tip, std::optional<Sound> sound) const {
  if (!isPlayer) return;
  if (sound) PlayerHears(*sound);
  GameData::Instance()->SetBeHitCount(GameData::Instance()->BeHitCount() + 1);
  if (tip) ShowBeHitTip(*tip);
}

// Rivals are protected too, although CountHit does nothing for them.
void PropControl::EndHardHit(std::optional<PropType> tip, std::optional<Sound> sound) {
  CountHit(tip, sound);
  StartInvincible();
}

void PropControl::MissileHit() {
  if (!TakesHardHit()) return;
  carMove->CarExplode();
  EndHardHit(PropType::Missile, Sound::Bomb);
}

void PropControl::FlyBombHit() {
  if (!TakesHardHit()) return;
  carMove->CarExplode();
  EndHardHit(PropType::FlyBmob);
}

// The shell shows the tip, since only it knows its colour.
void PropControl::TurtleShellHit() {
  if (!TakesHardHit()) return;
  carMove->CarExplode();
  EndHardHit(std::nullopt, Sound::ShellHit);
}

void PropControl::MineHit() {
  if (!TakesHardHit()) return;
  Log::Info("MineHit");
  carMove->CarExplode();
  EndHardHit(PropType::Mine, Sound::Bomb);
}

void PropControl::MushroomHit() {
  if (!TakesHardHit()) return;
  carMove->CarVertigo(GameData::Instance()->MushroomVertigoTime);
  EndHardHit(PropType::Mushroom);
}

void PropControl::GlovesHit() {
  if (!TakesHardHit()) return;
  carMove->CarVertigo(GameData::Instance()->GlovesVertigoTime);
  EndHardHit(PropType::Gloves, Sound::Bang);
}

void PropControl::SlipHit() {
  if (!TakesHardHit()) return;
  carMove->CarSlip();
  EndHardHit(PropType::BananaPeel, Sound::BananaSlip);
}

void PropControl::LightingHit() {
  if (!TakesHardHit()) return;
  carMove->CarLighting(GameData::Instance()->LightingVertigoTime);
  EndHardHit(PropType::Lighting, Sound::Lighting);
}

void PropControl::FireBallHit() {
  if (!TakesSoftHit()) return;
  // Halves the current speed and leaves the top speed alone. Soft hits give no protection and
  // ignore it, so two in a row take a speed of 40 to 20 and then 10.
  carMove->speed *= kHinderedSpeedShare;
  CountHit(PropType::FireBall);
}

void PropControl::CuttleFishHit() {
  if (!TakesSoftHit()) return;
  Log::Info("CuttleFishHit");
  // Ink covers the HUD and would mean nothing to a rival, which is slowed instead.
  if (isPlayer) {
    StartInk();
  } else {
    carMove->speed *= kHinderedSpeedShare;
  }
  CountHit(PropType::CuttleFish, Sound::CuttleFish);
}

}  // namespace brakkovar
