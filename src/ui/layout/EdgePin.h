// Counts its node's position from an edge or a corner of the parent's sprite, whatever size that is given.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class EdgePin : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { Follow(); }
  void OnLateFrame() override { Follow(); }
  void Follow();

  Vec2 edge{0};   // -1 is the left or the bottom, 1 the right or the top
  Vec2 shift{0};  // what has been added to the position so far
};

}  // namespace brakkovar
