// The bolt that rises from a car calling down lightning. It is only for show.
#pragma once

#include "race/props/BehaviourBase.h"

namespace brakkovar {

class LightingBehaviour : public BehaviourBase {
 public:
  void Show();
};

}  // namespace brakkovar
