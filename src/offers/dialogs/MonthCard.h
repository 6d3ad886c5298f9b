// The month card of the carrier Sarkin: its contents at once, and jewels in every month after. The main
// screen notices the change of month, and the level briefing opens the reward.
#pragma once

#include "offers/OfferDialog.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class MonthCardGiftControllor : public OfferBox {
 public:
  MonthCardGiftControllor() : OfferBox(PayType::MonthCardGift) {}

  void Hide() override;
  void GetOnClick() { BuyOnClick(); }

  void Describe(Fields& fields) override;

 private:
  void Grant() override;
};

class MonthCardGiftRewardControllor : public Dialog<MonthCardGiftRewardControllor> {
 public:
  void Hide() override;
  void GetOnClick();
  void CloseOnClick() override;
  void CancelOnClick() { Back(); }

  void Describe(Fields& fields) override;
};

}  // namespace brakkovar
