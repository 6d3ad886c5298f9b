// The area in which an enlarged car stuns others. It keeps its own time, whatever becomes of the car's size.
#pragma once

#include "race/props/AttachedWeapon.h"

namespace brakkovar {

class MushroomBehaviour : public AttachedWeapon {
 public:
  void Launch(float skillTime) { Show(skillTime); }

 private:
  void Strike(PropControl& rival) override;
};

}  // namespace brakkovar
