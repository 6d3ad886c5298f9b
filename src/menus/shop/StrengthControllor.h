// Sells stamina for coins or jewels, in both scenes. It stays open after a purchase.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class StrengthControllor : public Dialog<StrengthControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;

  void Describe(Fields& fields) override;

 private:
  void CloseButtonOnClick() { CloseOnClick(); }
  void InitData();

  Ref<Node> ItemContainer;
};

}  // namespace brakkovar
