// Holds the race, and offers to go on, to start again or to leave. Closing it leads to the resume countdown.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GamePauseControllor : public Dialog<GamePauseControllor> {
 public:
  void Show() override;
  void Hide() override;
  void Back() override { ContinueBtnOnClick(); }

  void Describe(Fields& fields) override;

 private:
  void ContinueBtnOnClick();
  static void RestartBtnOnClick();
  static void BackMainUIBtnOnClick();
};

}  // namespace brakkovar
