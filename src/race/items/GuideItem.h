// An unseen line across the road that opens a step of the tutorial.
#pragma once

#include "race/items/ItemBase.h"

namespace brakkovar {

BRAK_ENUM(GameGuideStep, Left, Right, UseCurProp, UseFlyBmob, UseSpeedup);

class GuideItem : public ItemBase {
 public:
  void GetItem(Ref<PropControl> collector) override;
  void Describe(Fields& fields) override;

  GameGuideStep curStep = GameGuideStep::Left;
};

}  // namespace brakkovar
