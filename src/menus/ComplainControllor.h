// Tells the player where to turn with a complaint. Its words are all in the prefab.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class ComplainControllor : public Dialog<ComplainControllor> {
 public:
  void Back() override;
  void Describe(Fields& fields) override;

 private:
  static void ComplainOnClick() { PlayClickSound(); }
};

}  // namespace brakkovar
