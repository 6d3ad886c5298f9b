/*
 * Fills the dialog with a locked hero's pictures, text and price, and sells the unlock through
 * HeroPurchase. InitData fixes the hero; the button then pays, closes the dialog and stores the
 * unlock, in that order.
 */
#include "menus/heroes/ZeltorZhaohuanControllor.h"

#include "data/tables/ModelData.h"
#include "engine/core/Replace.h"
#include "engine/sprites/Sprite.h"
#include "menus/carousel/HeroPurchase.h"
#include "offers/OfferFrame.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr Color kWithinReach{1, 1, 1, 1};
constexpr Color kTooDear{1, 0.42F, 0.4F, 1};

}  // namespace

BRAK_COMPONENT(ZeltorZhaohuanControllor);

void ZeltorZhaohuanControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, imageZeltIcon, imageCostType, roleSprite, textInfo, textDesc, textCostPrice);
  BRAK_ACTIONS(fields, CloseButtonOnClick, ZhaohuanButtonOnClick);
}

void ZeltorZhaohuanControllor::InitData(int lockedId) {
  modelId = lockedId;
  const ModelData& heroes = ModelData::Instance();
  textInfo->SetText("Call " + heroes.GetName(modelId));
  imageZeltIcon->SetSprite(heroes.GetPlayerIcon(modelId));
  roleSprite->SetSprite(heroes.GetRoleIcon(modelId));
  // The table's text marks its line breaks with "|".
  textDesc->SetText(ReplaceAll(heroes.GetDesc(modelId), "|", "\n"));

  textCostPrice->SetText(heroes.GetZhaohuanCost(modelId));
  // The colour is chosen here alone, so it doesn't follow a balance that changes while the dialog
  // is open.
  textCostPrice->SetColor(HeroPurchase(modelId).IsAffordable() ? kWithinReach : kTooDear);
  const std::string& costType = heroes.GetZhaohuanCostType(modelId);
  if (costType == "Coin") {
    imageCostType->SetSprite("coin_icon");
  } else if (costType == "Jewel" || costType == "ZeltMuCard" || costType == "ZeltFuCard") {
    imageCostType->SetSprite("jewel_icon");
  }
}

void ZeltorZhaohuanControllor::Show() {
  Dialog::Show();
  GetComponent<OfferFrame>()->Configure(PayType::ZeltZhaohuan, {});
}

void ZeltorZhaohuanControllor::ZhaohuanButtonOnClick() {
  PlayClickSound();
  ZhaohuanZeltor();
}

void ZeltorZhaohuanControllor::ZhaohuanZeltor() {
  const HeroPurchase unlock(modelId);
  // When the player is short, the dialog stays open and nothing is stored.
  if (!unlock.Pay()) return;
  Hide();
  unlock.Grant();
}

}  // namespace brakkovar
