// Today's three missions. A new day begins when the menu scene creates this dialog on another date.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class DailyMissionItem;

class DailyMissionControllor : public Dialog<DailyMissionControllor> {
 public:
  void Init() override;
  void Show() override;
  void Back() override;
  void CloseBtnOnClick() { CloseOnClick(); }

  // Fills the rows and sets the main screen's badge.
  void SetData();

  void Describe(Fields& fields) override;

 private:
  static void InitData();
  void SetTipsCount() const;

  Ref<DailyMissionItem> item1;
  Ref<DailyMissionItem> item2;
  Ref<DailyMissionItem> item3;
};

}  // namespace brakkovar
