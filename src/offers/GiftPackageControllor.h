// The offer of one item, which other screens open when the player has run out of it.
#pragma once

#include "offers/CallbackOffer.h"

namespace brakkovar {

class GiftPackageControllor : public CallbackOffer<GiftPackageControllor> {
 public:
  GiftPackageControllor() : CallbackOffer(PayType::PowerGift) {}

  // The offer must have a row in the shop table.
  void Show(PayType offer, GiftBuyEventHandler onTaken = {}) { Open(offer, std::move(onTaken)); }
  void Show() override;
  void Hide() override;

  void Describe(Fields& fields) override;

 private:
  Ref<Sprite> iconSprite;
  Ref<GlyphonTextMesh> countText;
};

}  // namespace brakkovar
