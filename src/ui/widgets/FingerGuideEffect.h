// Lets a finger point at the button on its node, where the edition asks for it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace brakkovar {

class FingerGuideEffect : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetUp();
  void ChooseSortingOrders();

  bool IgnoreVisibleConfig = false;
  bool IsShowBgPS = true;
  // On the screen's layer and on those of the dialogs, these three are chosen by the layer.
  int FingerLayer = 0;
  int CircleLayer = 0;
  int BgLayer = 0;
  float Duration = 0.55F;
  Ease EaseType = Ease::Linear;
  Vec3 StartPos{70, -81, 0};
  Vec3 EndPos{35, -30, 0};

  Ref<Node> Finger;
};

}  // namespace brakkovar
