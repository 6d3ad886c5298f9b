// The first component of the first scene: it does, once, what is due when the app starts.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class TarvoshMain : public Component {
 private:
  void OnCreate() override;

  // The menu scene is loaded again after every race.
  static inline bool hasRun = false;
};

}  // namespace brakkovar
