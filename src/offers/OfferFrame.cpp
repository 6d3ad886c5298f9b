/*
 * Fills and arranges the parts of an offer's dialog. List writes the title and the content slots,
 * while Configure hands the texts and buttons to PayUIConfigurator, whose callback decides about
 * the cancel button and usually ends in SetCancelBt.
 */
#include "offers/OfferFrame.h"

#include <fmt/format.h>

#include "data/edition/PlatformSetting.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/Sprite.h"
#include "offers/PayJsonData.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr std::string_view kBuyHighlight = "UI_libao01_hg";

// The icon "coin_icon" becomes "coin_2", and an icon without a pile is returned as it is.
std::string PileOf(const std::string& icon) {
  if (icon == "coin_icon") return "coin_2";
  if (icon == "jewel_icon") return "jewel_2";
  return icon;
}

void Place(const Ref<Node>& button, const std::optional<Vec3>& place) {
  if (button && place) button->SetLocalPosition(*place);
}

}  // namespace

BRAK_COMPONENT(OfferFrame);

void OfferFrame::Describe(Fields& fields) {
  BRAK_FIELDS(fields, goBuyButton, goCancelBtn, goCloseButton, titleText, textHint1, textHint2, textDesc1,
              textDesc2, textPayBt, imageCloseBt, iconSpriteArr, countTextArr, showsPiles, cancelAt,
              buyBesideCancelAt, buyAloneAt);
}

void OfferFrame::List(PayType offer) {
  PayJsonData& gifts = PayJsonData::Instance();
  if (titleText) titleText->SetText(gifts.GetGiftTitle(offer));

  const std::vector<Reward> items = gifts.GetGiftItems(offer);
  // The loop follows the slots, not the rewards: with 3 slots and 2 rewards the third slot is
  // hidden, and with 4 rewards the last is not shown, though GrantContents still grants it.
  for (std::size_t i = 0; i < iconSpriteArr.size(); ++i) {
    iconSpriteArr[i]->GetNode().Parent()->SetActive(i < items.size());
    if (i >= items.size()) continue;
    iconSpriteArr[i]->SetSprite(showsPiles ? PileOf(items[i].Icon()) : items[i].Icon());
    // The call to at() throws when an icon has no count text beside it, so both arrays must match
    // slot for slot.
    countTextArr.at(i)->SetText(fmt::format("X{}", items[i].count));
  }
}

void OfferFrame::Configure(PayType offer, PayUIConfigurator::PayUIConfigCallHander<bool> setCancelBt) {
  PayUIConfigurator::PayUIConfig(offer, textHint1, textHint2, textDesc1, textDesc2, textPayBt, imageCloseBt,
                                 BuyButton(), std::move(setCancelBt));
  if (PlatformSetting::CurrentPayVersion() != PayVersionItemType::RovoRi) return;
  if (const Ref<Node> highlight = goBuyButton->Find(kBuyHighlight)) highlight->SetActive(false);
}

void OfferFrame::SetCancelBt(bool show) {
  if (goCancelBtn) goCancelBtn->SetActive(show);
  Place(goCancelBtn, cancelAt);
  Place(goBuyButton, show ? buyBesideCancelAt : buyAloneAt);
}

Button& OfferFrame::BuyButton() const {
  return *goBuyButton->GetComponent<Button>();
}

}  // namespace brakkovar
