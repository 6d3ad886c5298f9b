// Asks whether the player really wants to leave the game.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class ExitGameControllor : public Dialog<ExitGameControllor> {
 public:
  void Describe(Fields& fields) override;

 private:
  static void SureOnClick();
  void CancelOnClick();
};

}  // namespace brakkovar
