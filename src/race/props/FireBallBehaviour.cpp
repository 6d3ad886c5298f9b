/*
 * Turns the ring of balls while it is out, hinders the rivals it touches, and keeps the owner's
 * isFireBall flag in step with it.
 */
#include "race/props/FireBallBehaviour.h"

#include "race/props/PropControl.h"

namespace brakkovar {

BRAK_COMPONENT(FireBallBehaviour);

void FireBallBehaviour::Describe(Fields& fields) {
  BRAK_FIELDS(fields, rotateSpeed, fireTransList);
}

void FireBallBehaviour::OnFrame() {
  for (const Ref<Node>& ball : fireTransList) {
    // The axis is the weapon's own up direction, so the ring tilts with it. At the default 6
    // degrees, a full turn takes 60 frames.
    ball->RotateAround(GetNode().Position(), GetNode().Up(), rotateSpeed);
  }
}

void FireBallBehaviour::Strike(PropControl& rival) {
  rival.FireBallHit();
  selfPropControl->ShowHitTip(PropType::FireBall);
}

void FireBallBehaviour::TellOwner(bool isOut) {
  selfPropControl->isFireBall = isOut;
}

}  // namespace brakkovar
