/*
 * Runs one stock button: what its label shows, how a use is paid for, and how the cooldown wipes
 * across it. Init must come first, since the item type it stores decides the prop, the price and
 * the length of the cooldown. The cooldown is a routine, and coolFlag is what callers ask about
 * while it runs.
 */
#include "racescreens/hud/UIItemData.h"

#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/tables/BuySkillData.h"
#include "data/tables/PropConfigData.h"
#include "engine/core/Time.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "race/control/RaceTime.h"
#include "ui/text/GlyphonTextMesh.h"
#include "ui/widgets/ButtonTween.h"

namespace brakkovar {
namespace {

constexpr const char* kWipe = "HideClippedSprite";

}  // namespace

BRAK_COMPONENT(UIItemData);

void UIItemData::Describe(Fields& fields) {
  BRAK_FIELDS(fields, ClippedSprite, UINumberText, UIJewelCostText, UICoinCostText, UIJewelCostObj,
              UICoinCostObj, ProtectShieldParticle);
}

void UIItemData::Init(ItemType type) {
  SkillType = type;
  skillTime = PropConfigData::Instance().GetSkillTime(Prop());
  SetNumberText(PlayerData::Instance().GetItemNum(type));
  SetCooling(false);
}

PropType UIItemData::Prop() const {
  if (SkillType == ItemType::FlyBomb) return PropType::FlyBmob;
  return SkillType == ItemType::ProtectShield ? PropType::Shield : PropType::SpeedUp;
}

bool UIItemData::IsForSale() const {
  return SkillType != ItemType::ProtectShield ||
         PlatformSetting::CurrentPayVersion() == PayVersionItemType::VovivUruz;
}

void UIItemData::SetNumberText(int number) {
  const BuySkillData& prices = BuySkillData::Instance();
  // At zero the price takes the place of the count. An item that is not for sale keeps showing X0,
  // and the particle is switched on if the button has one.
  const bool showsPrice = number <= 0 && IsForSale();
  const bool costsJewels = prices.GetBuyType(SkillType) == "Jewel";

  UINumberText->SetText(fmt::format("X{}", number));
  UINumberText->GetNode().SetActive(!showsPrice);
  (costsJewels ? UIJewelCostText : UICoinCostText)->SetText(prices.GetCost(SkillType));
  UIJewelCostObj->SetActive(showsPrice && costsJewels);
  UICoinCostObj->SetActive(showsPrice && !costsJewels);
  if (ProtectShieldParticle) ProtectShieldParticle->GetNode().SetActive(number <= 0 && !showsPrice);
}

bool UIItemData::TakePayment() const {
  PlayerData& save = PlayerData::Instance();
  // The stock goes first, so the price is touched only when there is nothing left to take.
  if (save.Spend(SkillType, 1)) return true;
  return IsForSale() && save.Spend(ItemType::Jewel, std::stoi(BuySkillData::Instance().GetCost(SkillType)));
}

void UIItemData::ShowClippedEffect() {
  if (GetNode().IsActiveInScene()) RestartRoutine(kWipe, HideClippedSprite());
}

void UIItemData::HideClippedEffect() {
  StopRoutine(kWipe);
  // The stopped routine never reaches its own last step, so the button has to be released here.
  SetCooling(false);
}

Routine UIItemData::HideClippedSprite() {
  SetCooling(true);
  // A skillTime of 0 skips the loop and with it the division. With 5 seconds, the wipe stands at
  // 0.6 of its height after 2.
  for (float coolTime = skillTime; coolTime > 0;) {
    ClippedSprite->clip.height = coolTime / skillTime;
    co_await NextFrame();
    // Paused frames still pass through the loop but take nothing off the cooldown.
    if (!IsRacePaused()) coolTime -= Time::Delta();
  }
  SetCooling(false);
}

void UIItemData::SetCooling(bool cooling) {
  coolFlag = cooling;
  ClippedSprite->GetNode().SetActive(cooling);
  GetComponent<ButtonTween>()->SetEnabled(!cooling);
}

}  // namespace brakkovar
