/*
 * Dresses an offer's dialog from the gift configuration and works out the price it shows.
 * PayUIConfig gets the price text once and uses it for both the buy button and the hints, then
 * sets the close button and the press area, and last reports whether a cancel button is wanted.
 * Each part handed to it may be null and is then skipped.
 */
#include "offers/PayUIConfigurator.h"

#include <fmt/format.h>

#include "data/edition/PlatformSetting.h"
#include "data/tables/PayData.h"
#include "engine/core/Replace.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/Sprite.h"
#include "offers/PayJsonData.h"
#include "ui/text/GlyphonTextMesh.h"
#include "ui/widgets/ButtonTween.h"

namespace brakkovar {
namespace {

// Every occurrence in a hint gives way to the price, so "Now ￥ usd" becomes "Now 0.5 usd" at a
// cost of 0.5, and "Now Free" at none.
constexpr std::string_view kPriceMarker = "￥ usd";

struct HintStyle {
  int size;
  Color color;
  Color shadow;
  Color outline;
};

// What a hint calls the buy button.
std::string ButtonText(PayType payType) {
  PayJsonData& gifts = PayJsonData::Instance();
  if (!gifts.GetIsJsonCtrlBt()) return PayData::Instance().GetPayBtName(payType);

  const Ref<PlatformSetting> edition = PlatformSetting::Instance();
  // The edition's own text wins over the entry's, except in the RovoRi edition. An empty text and
  // "0" both count as no text, and there may be no edition object at all.
  const bool editionHasText = edition && edition->payVersionType != PayVersionItemType::RovoRi &&
                              !edition->payButtonText.empty() && edition->payButtonText != "0";
  return editionHasText ? edition->payButtonText : gifts.GetButtonText(payType);
}

std::string FirstHint(PayType payType) {
  PayJsonData& gifts = PayJsonData::Instance();
  const std::string hint = gifts.GetHintText1(payType);
  return gifts.GetHintTextDependOnBt() ? fmt::format("\"{}\"{}", ButtonText(payType), hint) : hint;
}

std::string WithPrice(std::string text, const std::string& price) {
  return ReplaceAll(std::move(text), kPriceMarker, price);
}

void SetLine(GlyphonTextMesh& line, bool active, std::string text) {
  line.GetNode().SetActive(active);
  // The text is set on a hidden line too, so the line is up to date if something else shows it.
  line.SetText(std::move(text));
}

void SetStyle(GlyphonTextMesh& hint, const HintStyle& style) {
  hint.SetFontSize(style.size);
  hint.SetSize(static_cast<float>(style.size));
  hint.SetColor(style.color);
  if (hint.EnableShadow()) hint.SetShadowColor(style.shadow);
  if (hint.EnableOutline()) hint.SetOutlineColor(style.outline);
}

}  // namespace

std::string PayUIConfigurator::PriceText(PayType payType) {
  PayJsonData& gifts = PayJsonData::Instance();
  // Only the Reborn offer can be paid for with items, and its price is then a bare number without
  // a currency.
  if (payType == PayType::Reborn && gifts.GetUsePropsState(payType)) {
    return std::to_string(gifts.GetPropsCostCount(payType));
  }
  const float cost = PayData::Instance().GetCost(payType);
  // A cost of zero or less reads "Free".
  return cost > 0 ? fmt::format("{} usd", cost) : "Free";
}

void PayUIConfigurator::PayUIConfig(PayType payType, Text Hint1, Text Hint2, Text Desc1, Text Desc2,
                                    Text GetBt, Ref<Sprite> CloseBt, Ref<Button> btArea,
                                    PayUIConfigCallHander<bool> cancelBtConfigCall) {
  // The handler sits in a static member, shared by all dialogs. Each call replaces the one before,
  // and it stays held after this function returns.
  CancelBtConfigCall = std::move(cancelBtConfigCall);
  PayJsonData& gifts = PayJsonData::Instance();
  const std::string price = PriceText(payType);

  if (GetBt) GetBt->SetText(price);
  if (Desc1) SetLine(*Desc1, gifts.GetDescText1ActiveState(payType), gifts.GetDescText1(payType));
  if (Desc2) SetLine(*Desc2, gifts.GetDescText2ActiveState(payType), gifts.GetDescText2(payType));
  if (Hint1) {
    SetLine(*Hint1, gifts.GetHintText1ActiveState(payType), WithPrice(FirstHint(payType), price));
    SetStyle(*Hint1, {gifts.GetHint1FontSize(payType), gifts.GetHintText1Color(payType),
                      gifts.GetHintText1ShadowColor(payType), gifts.GetHintText1OutlineColor(payType)});
  }
  if (Hint2) {
    SetLine(*Hint2, gifts.GetHintText2ActiveState(payType), WithPrice(gifts.GetHintText2(payType), price));
    SetStyle(*Hint2, {gifts.GetHint2FontSize(payType), gifts.GetHintText2Color(payType),
                      gifts.GetHintText2ShadowColor(payType), gifts.GetHintText2OutlineColor(payType)});
  }
  if (CloseBt) {
    CloseBt->SetSprite(gifts.GetCloseBtSprite(payType));
    const Vec3 scale = gifts.GetCloseBtScale(payType);
    CloseBt->GetNode().SetLocalScale(scale);
    // Or the next press would return it to the scale that it had before.
    if (const auto press = CloseBt->GetComponent<ButtonTween>()) press->SetRestScale(scale);
  }
  // The conversion to Vec2 keeps width and height, so an area of 300 by 120 by 1 gives a size of
  // 300 by 120.
  if (btArea) btArea->SetSize(Vec2(gifts.GetNowBuyOnClickArea(payType)));
  // Runs last, once the other parts are dressed. For an OfferBox it leads to SetCancelBt, which a
  // dialog may override.
  if (CancelBtConfigCall) CancelBtConfigCall(gifts.GetNeedShowCancelBt(payType));
}

}  // namespace brakkovar
