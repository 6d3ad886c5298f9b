// Five red envelopes, each opened once, after its level has been passed.
#pragma once

#include "activities/hub/HubActivity.h"

namespace brakkovar {

class ScrollArea;

class ClearanceRedPaper : public HubActivity<ClearanceRedPaper, ActivityControllor::Row::RedEnvelopes> {
 public:
  void Describe(Fields& fields) override;

 private:
  static constexpr int itemCount = 5;

  void Build() override;
  // Makes the save's lists, the first time only.
  static void InitData();

  Ref<Node> ItemContainer;
  Ref<ScrollArea> scroll;
  float ItemLength = 110;
};

}  // namespace brakkovar
