// The offer of shields during a race. Whoever opens it pauses the race first; closing it resumes the race.
#pragma once

#include "offers/OfferDialog.h"

namespace brakkovar {

class ProtectShieldControllor : public OfferBox {
 public:
  ProtectShieldControllor() : OfferBox(PayType::SheildGift) {}

  void Hide() override;
};

}  // namespace brakkovar
