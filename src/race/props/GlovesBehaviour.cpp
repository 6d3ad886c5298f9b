/*
 * Makes the gloves punch what they touch: rivals take GlovesHit, and traffic is thrown by the base
 * class. Both paths end in ShowPunch, which adds the effect and the tip for the player's car only.
 * The animators follow the node, running while it is enabled and stopping when it is put away.
 */
#include "race/props/GlovesBehaviour.h"

#include "engine/anim/Animator.h"
#include "race/cars/CarMove.h"
#include "race/effects/SceneParticleController.h"
#include "race/props/PropControl.h"

namespace brakkovar {

BRAK_COMPONENT(GlovesBehaviour);

void GlovesBehaviour::Describe(Fields& fields) {
  BRAK_FIELDS(fields, leftGloveAnim, rightGloveAnim);
}

void GlovesBehaviour::SetPunching(bool punching) {
  leftGloveAnim->SetEnabled(punching);
  rightGloveAnim->SetEnabled(punching);
}

void GlovesBehaviour::Strike(PropControl& rival) {
  rival.GlovesHit();
  selfPropControl->PlayerHears(AudioManger::SoundName::Bang);
  ShowPunch(*rival.carMove);
}

void GlovesBehaviour::OnTouchTraffic(CarMove& traffic) {
  // The base call supplies the crash sound and the throw, so it must be kept in this override.
  AttachedWeapon::OnTouchTraffic(traffic);
  ShowPunch(traffic);
}

void GlovesBehaviour::ShowPunch(const CarMove& struck) {
  if (!selfPropControl->isPlayer) return;
  // The lane offsets choose the side. An owner at offset 3 punching a car at 1 passes true, which
  // puts the effect 3 units along the gloves' right; equal offsets pass false.
  PlayParticle(selfPropControl->carMove->xOffset > struck.xOffset);
  selfPropControl->ShowHitTip(PropType::Gloves);
}

// "Left" is as seen from the front: that glove is on the car's right.
void GlovesBehaviour::PlayParticle(bool leftGlove) {
  constexpr float kReach = 3;
  Node& gloves = GetNode();
  const Vec3 position = gloves.Position() + gloves.Right() * (leftGlove ? kReach : -kReach) + gloves.Up();
  SceneParticleController::Instance()->PlayParticle(kCrashEffect, position, gloves);
}

// Called with true when the countdown starts and with false when the gloves are put away, so the
// flag matches their time out.
void GlovesBehaviour::TellOwner(bool isOut) {
  selfPropControl->isGlove = isOut;
}

}  // namespace brakkovar
