// A ring of fire balls that halves the speed of every rival it brushes.
#pragma once

#include <vector>

#include "race/props/AttachedWeapon.h"

namespace brakkovar {

class FireBallBehaviour : public AttachedWeapon {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;
  void Strike(PropControl& rival) override;
  void TellOwner(bool isOut) override;

  float rotateSpeed = 6;  // degrees a frame
  std::vector<Ref<Node>> fireTransList;
};

}  // namespace brakkovar
