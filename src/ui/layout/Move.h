// An endless strip. Its children lie one `width` apart against the direction of travel, and each time the
// strip has gone that far, the front one jumps to the back.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

class Move : public Component {
 public:
  BRAK_NESTED_ENUM(Direction, Left, Right, Up, Down);

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnLateFrame() override;

  Direction direction = Direction::Right;
  float width = 0;
  float speed = 0;

  std::vector<Ref<Node>> tranList;
  std::size_t index = 0;
  float nextPosX = 0;
};

}  // namespace brakkovar
