// A dialog that the hub opens. It counts its waiting rewards, for the mark on its row there and for the hub's
// total, and stays empty while the host has it switched off.
#pragma once

#include "activities/hub/ActivityControllor.h"
#include "activities/hub/ActivityItem.h"

namespace brakkovar {

template <class Self, ActivityControllor::Row HubRow>
class HubActivity : public Dialog<Self> {
 public:
  void Init() final {
    SetTipCount(0);
    if (!IsSwitchedOn()) return;
    Build();
    Dialog<Self>::Init();
  }

  void Close() { this->CloseOnClick(); }

  int TipCount() const { return tipCount; }

  void SetTipCount(int value) {
    tipCount = IsSwitchedOn() ? value : 0;
    ActivityControllor::Instance()->MarkRow(HubRow, tipCount > 0);
  }

  void RewardBecameClaimable() { AddTips(1); }
  void RewardWasClaimed() { AddTips(-1); }

  void Describe(Fields& fields) override {
    Dialog<Self>::Describe(fields);
    BRAK_ACTIONS(fields, Close);
  }

 private:
  // Fills the dialog from the table and the save.
  virtual void Build() = 0;

  bool IsSwitchedOn() const { return ActivityItem::IsSwitchedOn(this->Type()); }

  void AddTips(int count) {
    SetTipCount(tipCount + count);
    ActivityControllor& hub = *ActivityControllor::Instance();
    hub.SetTipCount(hub.TipCount() + count);
  }

  int tipCount = 0;
};

}  // namespace brakkovar
