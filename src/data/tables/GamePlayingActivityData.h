// The four stages of the distance activity.
#pragma once

#include "data/tables/IData.h"

namespace brakkovar {

class GamePlayingActivityData : public DesignTable<GamePlayingActivityData> {
 public:
  // The metres, over all endless runs, that complete the stage.
  int GetScore(int id) const { return Int("Score", id); }
  int GetAwardType(int id) const { return Int("AwardType", id); }
  int GetAwardCount(int id) const { return Int("AwardCount", id); }
};

}  // namespace brakkovar
