/*
 * Fills one shop card from its table row and handles its buy button. Init creates the goods first,
 * since the layout, the count label and the owned check all ask them. A click either opens the
 * confirmation for this row or grants the goods directly, depending on whether the shop's pay
 * entry is active.
 */
#include "menus/shop/ShopItem.h"

#include <fmt/format.h>

#include "data/save/PlayerData.h"
#include "data/tables/ShopData.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/Sprite.h"
#include "menus/shop/ShopSecondSureControllor.h"
#include "offers/PayJsonData.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr Vec3 kCountBesideIcon{18, 0, 0};

}  // namespace

BRAK_COMPONENT(ShopItem);

void ShopItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, goBuyButton, IconImage, TypeImage, CountText, BtnText, TitleText, goCurrency,
              goFreeSticker, goOwnedStamp);
  BRAK_ACTIONS(fields, GetButtonOnClick);
}

void ShopItem::Init(int index) {
  iIndex = index;
  goods.emplace(index);
  const ShopData& shop = ShopData::Instance();
  SetIconImage(shop.GetGiftIcon(index));
  SetTitleText(shop.GetItemName(index));

  // Goods owned for good have no type icon, so their label moves from beside the icon to the
  // centre position.
  const bool isCounted = !goods->IsDoubleCoin();
  SetTypeImage(shop.GetIconName(index));
  TypeImage->GetNode().SetActive(isCounted);
  SetCountText(goods->CountText());
  CountText->GetNode().SetLocalPosition(isCounted ? kCountBesideIcon : kZero);

  const float price = shop.GetCost(index);
  SetBtnText(fmt::format("{}", price));
  goFreeSticker->SetActive(price == 0);
  // Comes last, because for owned double coins it overwrites the price text and the free sticker
  // set just above.
  ShowIfActivated();
}

void ShopItem::ShowIfActivated() {
  // The goods must exist by now, so Init has to run before any refresh. Cards of other goods leave
  // here unchanged.
  if (!goods->IsDoubleCoin() || PlayerData::Instance().GetForeverDoubleCoin() != 1) return;
  goBuyButton->SetHittable(false);
  goBuyButton->GetComponent<Sprite>()->SetSprite("btn_gray");
  SetBtnText("Activated");
  goCurrency->SetActive(false);
  goFreeSticker->SetActive(false);
  goOwnedStamp->SetActive(true);
}

void ShopItem::GetButtonOnClick() {
  PlayClickSound();
  if (PayJsonData::Instance().GetIsActivedState(PayType::Shop)) {
    // Hands over the row before the dialog opens, so that it shows and later grants this card's
    // goods.
    ShopSecondSureControllor::Instance()->InitData(iIndex);
    Dialogs().ShowModule(UISceneModuleType::ShopSecondSure);
  } else {
    goods->Grant();
    // Grant touches only the data in memory, so the save has to come after it.
    PlayerData::Instance().SaveData();
  }
}

void ShopItem::SetIconImage(const std::string& spriteName) {
  IconImage->SetSprite(spriteName);
}

void ShopItem::SetTypeImage(const std::string& spriteName) {
  TypeImage->SetSprite(spriteName);
}

void ShopItem::SetTitleText(std::string text) {
  TitleText->SetText(std::move(text));
}

void ShopItem::SetCountText(std::string text) {
  CountText->SetText(std::move(text));
}

void ShopItem::SetBtnText(std::string text) {
  BtnText->SetText(std::move(text));
}

}  // namespace brakkovar
