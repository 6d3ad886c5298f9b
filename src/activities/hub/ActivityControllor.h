// The activity hub: the way to four activities, and the count of the rewards that wait in them. It is created
// before them, and each adds its own rewards to the count.
#pragma once

#include <vector>

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class ActivityItem;

class ActivityControllor : public Dialog<ActivityControllor> {
 public:
  // The order of the table.
  enum class Row { LuckyNumbers, Exchange, Distance, RedEnvelopes };

  void Init() override;

  int TipCount() const { return tipCount; }
  // The main screen shows a mark while it is above 0.
  void SetTipCount(int value);
  void MarkRow(Row row, bool isRewardWaiting);

  void Describe(Fields& fields) override;

 private:
  void InitData();

  Ref<Node> ItemContainer;

  std::vector<Ref<ActivityItem>> ActivityItemList;
  int tipCount = 0;
};

}  // namespace brakkovar
