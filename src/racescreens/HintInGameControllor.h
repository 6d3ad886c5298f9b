// Marks the end of a decided race with cheers and fireworks, or with the fail badge. After a while it hands
// over to the next step, and stays in view under whatever that opens.
#pragma once

#include "engine/core/Event.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class ParticleSystem;

class HintInGameControllor : public Dialog<HintInGameControllor> {
 public:
  BRAK_NESTED_ENUM(HintType, RoleRelay, DeadFly, Win, Fail);
  using HideEventHander = Event<>::Handler;

  // Comes before Show.
  void InitData(HintType type, HideEventHander callBack);

  void Show() override;
  void Hide() override;
  void Back() override { Hide(); }

  // Raised once, when the hint has hidden. InitData starts it afresh.
  Event<> HideHintTextEvent;

  void Describe(Fields& fields) override;

 private:
  static constexpr float kPlainSeconds = 2;

  void Celebrate();
  void DelayPlayLihua();
  Routine HideInTime();

  Ref<ParticleSystem> psHint;
  Ref<ParticleSystem> psWin;
  Ref<ParticleSystem> psLihua;  // the fireworks
  Ref<Node> winGO;
  Ref<Node> failGO;
  float modelDelayHideTime = kPlainSeconds;
};

}  // namespace brakkovar
