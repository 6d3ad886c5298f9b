/*
 * Shows the coin or the jewel group of a button and fills that group from a HeroPurchase. The
 * badge is set by a separate call with a model id, so a full refresh takes both.
 */
#include "menus/carousel/HeroPriceTag.h"

#include "data/services/ToolController.h"
#include "engine/sprites/Sprite.h"
#include "menus/CountBadge.h"
#include "menus/carousel/HeroPurchase.h"

namespace brakkovar {

BRAK_COMPONENT(HeroPriceTag);

void HeroPriceTag::Describe(Fields& fields) {
  BRAK_FIELDS(fields, CoinTypeGO, JewelTypeGO, UpgradeCountText);
}

void HeroPriceTag::Show(const HeroPurchase& purchase, std::string caption) {
  CoinTypeGO->SetActive(purchase.CostsCoins());
  JewelTypeGO->SetActive(!purchase.CostsCoins());

  // The children are found by name, so both groups must keep the same three names.
  const Node& group = purchase.CostsCoins() ? *CoinTypeGO : *JewelTypeGO;
  group.Find("BtnText")->GetComponent<GlyphonTextMesh>()->SetText(std::move(caption));
  group.Find("Icon")->GetComponent<Sprite>()->SetSprite(purchase.IconName());
  group.Find("CostCount")->GetComponent<GlyphonTextMesh>()->SetText(purchase.Price());
}

void HeroPriceTag::SetUpgradeCount(int modelId) {
  ShowCountBadge(*UpgradeCountText, ToolController::GetTipCounnt(modelId));
}

}  // namespace brakkovar
