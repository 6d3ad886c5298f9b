// A pair of boxing gloves that stun the cars on either side.
#pragma once

#include "race/props/AttachedWeapon.h"

namespace brakkovar {

class Animator;

class GlovesBehaviour : public AttachedWeapon {
 public:
  void PlayParticle(bool leftGlove);
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { SetPunching(true); }
  void OnDisable() override { SetPunching(false); }
  void OnTouchTraffic(CarMove& traffic) override;
  void Strike(PropControl& rival) override;
  void TellOwner(bool isOut) override;
  void SetPunching(bool punching);
  void ShowPunch(const CarMove& struck);

  Ref<Animator> leftGloveAnim;
  Ref<Animator> rightGloveAnim;
};

}  // namespace brakkovar
