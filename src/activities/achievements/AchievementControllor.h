// The list of achievements: a row for each kind, those with a reward waiting on top.
#pragma once

#include <vector>

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class AchievementItem;
class ScrollArea;

class AchievementControllor : public Dialog<AchievementControllor> {
 public:
  void Init() override;
  void Show() override;
  void SetCenterPosition(Ref<Button> item) override;

  // Reads every row again, without sorting, and sets the main screen's badge.
  void RefreshData();
  // The claimed row slides out, and then all rows move to their new places.
  void MoveItemPosAfterGet(Node& curTrans);

  void Describe(Fields& fields) override;

 private:
  static bool CompareAchievementItem(const Ref<AchievementItem>& x, const Ref<AchievementItem>& y);

  void InitData();
  void SortAchievementItem();
  Vec3 RowPlace(int position) const;

  Ref<Node> ItemContainer;
  Ref<ScrollArea> scroll;
  float ItemLength = 115;

  std::vector<Ref<AchievementItem>> AchievementItemList;  // from the top down
};

}  // namespace brakkovar
