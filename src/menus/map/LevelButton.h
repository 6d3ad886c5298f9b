// A button on the map's road. The road winds, so the remote's left and right would stray to whatever lies
// level with it; this one hands the focus to its neighbours along the road.
#pragma once

#include "engine/sprites/Button.h"

namespace brakkovar {

class LevelButton : public Button {
 public:
  void ComeAfter(LevelButton& earlier);
  bool Nudge(int direction) override;

 private:
  Ref<LevelButton> previous;
  Ref<LevelButton> next;
};

}  // namespace brakkovar
