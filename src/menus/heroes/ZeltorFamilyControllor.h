// The offer that unlocks every hero at once.
#pragma once

#include "offers/OfferDialog.h"

namespace brakkovar {

class ZeltorFamilyControllor : public OfferDialog<ZeltorFamilyControllor> {
 public:
  ZeltorFamilyControllor() : OfferDialog(PayType::CharactersGift) {}

  void Show() override;
  void Hide() override;
  void SetCancelBt(bool show) override;

  void Describe(Fields& fields) override;

 private:
  void CancleOnClick() { CancelOnClick(); }
  void Grant() override;

  Ref<Node> goHeads;  // fills the place of a hidden cancel button
};

}  // namespace brakkovar
