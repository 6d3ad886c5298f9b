// An offer dialog whose opener names the offer, and may wait for it to be taken.
#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "offers/OfferDialog.h"

namespace brakkovar {

template <class Self>
class CallbackOffer : public OfferDialog<Self> {
 public:
  using GiftBuyEventHandler = Event<>::Handler;

  // Raised once, when the offer has been taken and the dialog has closed. Every opening starts it afresh.
  Event<> GiftBuyEvent;

 protected:
  using OfferDialog<Self>::OfferDialog;

  void Open(PayType offer, GiftBuyEventHandler onTaken) {
    GiftBuyEvent.Clear();
    if (onTaken) GiftBuyEvent.Subscribe(*this, std::move(onTaken));
    this->payJsonType = offer;
    this->Frame().List(offer);
    Dialogs().ShowModule(this->Type());
  }

  void Grant() override {
    OfferBox::Grant();
    // Cleared first, since a handler may open the dialog again with a new one.
    std::exchange(GiftBuyEvent, {}).Raise();
  }
};

}  // namespace brakkovar
