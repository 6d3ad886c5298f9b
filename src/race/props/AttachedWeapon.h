// A weapon that rides on its owner's car for a time and strikes whatever it touches.
#pragma once

#include "race/props/BehaviourBase.h"

namespace brakkovar {

class AttachedWeapon : public BehaviourBase {
 public:
  // Showing it again only sets its time again.
  void Show(float skillTime);
  void Hide();

 protected:
  void OnTouchRacer(PropControl& racer) final;
  void OnTouchTraffic(CarMove& traffic) override;

  virtual void Strike(PropControl& rival) = 0;
  virtual void TellOwner(bool /*isOut*/) {}

 private:
  Routine IERecycle();

  float waitTime = 0;
};

}  // namespace brakkovar
