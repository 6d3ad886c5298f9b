// The settings of the lucky wheel. Its prizes are in the table TurnplateData.
#pragma once

#include <vector>

#include "activities/draws/DrawSettings.h"
#include "data/services/SingletonBase.h"

namespace brakkovar {

class TurnplateJsonData : public DrawSettings, public SingletonBase<TurnplateJsonData> {
 public:
  TurnplateJsonData();

  // One weight for each slot.
  std::vector<int> GetProbability(bool moneyActive);
};

}  // namespace brakkovar
