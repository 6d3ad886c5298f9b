// A prop box. It hands out a prop, then stays empty for a while, so that a pack of cars cannot all draw from
// it.
#pragma once

#include "race/items/PropsBase.h"

namespace brakkovar {

// The weighted roll of a prop box: a PropType from ShapeShift to SpeedAdd.
int RollProp(bool isPlayer);

class RandomProp : public PropsBase {
 public:
  void Init() override;
  void GetItem(Ref<PropControl> collector) override;
  void Describe(Fields& fields) override;

  int propId = 0;  // 0 to roll

 private:
  Routine Rearm();
  void ShowContents(bool shown);
};

}  // namespace brakkovar
