// The offer in a gift pack picked up from the road. The race is paused for it, and resumes however it closes.
#pragma once

#include "offers/CallbackOffer.h"

namespace brakkovar {

class LevelGiftControllor : public CallbackOffer<LevelGiftControllor> {
 public:
  LevelGiftControllor() : CallbackOffer(PayType::InnerGameGift) {}

  using OfferBox::Show;
  // The countdown holds back the close button and the back key, which a steering thumb might hit by mistake.
  void Show(PayType payItemType, GiftBuyEventHandler e, bool showCountDown);
  void Hide() override;

  void BuyOnClick() override;
  void CloseOnClick() override;
  void CancelOnClick() override;

  void Describe(Fields& fields) override;

 private:
  bool IsFree() const { return payJsonType == PayType::FreeInnerGameGift; }
  void CountDown();
  Routine CountDownIE();
  void CountDownIECall();
  void EndCountDown();

  Ref<Node> tranCountDown;
  Ref<Node> tranCount;
};

}  // namespace brakkovar
