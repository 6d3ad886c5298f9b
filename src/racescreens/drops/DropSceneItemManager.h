// Scatters road coins around a point of the track.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class DropSceneItemManager : public Component {
 public:
  // Made on first use in each scene.
  static DropSceneItemManager& Instance();

  // A ring of coins above the point.
  void BossExplodeCoin(const Node& bossTran);
  // A shower over all lanes, from the point's depth onward.
  void BossDeadExplodeCoin(const Node& bossTran);

 private:
  Routine Shower(float firstZ);

  static inline Ref<DropSceneItemManager> _instance;
};

}  // namespace brakkovar
