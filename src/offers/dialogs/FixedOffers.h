// The menu scene's dialogs that each sell one fixed offer. Whether that may still be had is for their openers
// to check.
#pragma once

#include "offers/OfferDialog.h"

namespace brakkovar {

class NewPlayerGiftControllor : public OfferBox {
 public:
  NewPlayerGiftControllor() : OfferBox(PayType::NewPlayerGift) {}
  void Hide() override;

 private:
  void Grant() override;
};

class DiscountGiftControllor : public OfferBox {
 public:
  DiscountGiftControllor() : OfferBox(PayType::DiscountGift) {}
  void Hide() override;

 private:
  void Grant() override;
};

class DoubleCoinControllor : public OfferBox {
 public:
  DoubleCoinControllor() : OfferBox(PayType::MultiCoin) {}

 private:
  void Grant() override;
};

class RemoveAdsController : public OfferBox {
 public:
  RemoveAdsController() : OfferBox(PayType::RemoveAds) {}

 private:
  void Grant() override;
};

// A pack of the level map. It has one hint only, whose colours two pay versions fix.
class StarOffer : public OfferBox {
 public:
  void SetCancelBt(bool show) override;

 protected:
  using OfferBox::OfferBox;
};

class ThreeStarControllor : public StarOffer {
 public:
  ThreeStarControllor() : StarOffer(PayType::RewardsGift3Stars) {}
};

class FourStarControllor : public StarOffer {
 public:
  FourStarControllor() : StarOffer(PayType::RewardsGift4Stars) {}
};

class PassGiftControllor : public StarOffer {
 public:
  PassGiftControllor() : StarOffer(PayType::RewardsGift5Stars) {}
};

}  // namespace brakkovar
