/*
 * Shows how much fruit the player holds against what a recipe needs, and trades it for one item at
 * a press. Init fixes the recipe, and InitData reads the counts as often as needed. The two counts
 * kept by SetFruitCountText feed the bar, the ready flag and the check before a trade.
 */
#include "activities/convert/ConvertItem.h"

#include "activities/convert/ConvertCenterControllor.h"
#include "activities/rewards/ClaimEffects.h"
#include "data/save/PlayerData.h"
#include "data/tables/ConvertCenterData.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "ui/text/GlyphonTextMesh.h"
#include "ui/widgets/ProgressBars.h"

namespace brakkovar {

BRAK_COMPONENT(ConvertItem);

void ConvertItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, particle, OnClickParticle, goConvertButton, TipText, IconImage, FruitImage, TitleText,
              CountText, FruitCountText, progress);
  BRAK_ACTIONS(fields, ConvertOnClick);
}

void ConvertItem::Init(int id) {
  const ConvertCenterData& table = ConvertCenterData::Instance();
  index = id;
  // Both types have to be set before InitData, which looks up the held counts by them.
  itemType = table.GetItemType(index);
  fruitItemType = table.GetFruitItemType(index);
  SetIconImage(table.GetTargetIcon(index));
  SetFruitImage(table.GetMaterialIcon(index));
  SetTitleText(table.GetTargetName(index));
  InitData();
}

void ConvertItem::InitData() {
  PlayerData& save = PlayerData::Instance();
  SetCountText(save.GetItemNum(itemType));
  // This call also stores fruitCount and totalCount, from which the next line works out the
  // fraction, so the two can't change places.
  SetFruitCountText(save.GetItemNum(fruitItemType), ConvertCenterData::Instance().GetMaterialCount(index));
  SetProgress(static_cast<float>(fruitCount) / static_cast<float>(totalCount));
}

void ConvertItem::ConvertOnClick() {
  PlayClickSound();
  // The counts are those of the last InitData. The refresh below renews them, so a further press
  // is tested against what is left.
  if (fruitCount < totalCount) return;
  OnClickParticle->Play();
  PlayCashSound();
  PlayerData::Instance().ReduceItemNum(fruitItemType, totalCount);
  PlayerData::Instance().AddItemNum(itemType, 1);
  // All cards are read again, not just this one, since another recipe may use the same fruit.
  ConvertCenterControllor::Instance()->RefreshData();
  particle->Play();
}

// --- The view

void ConvertItem::SetProgress(float percent) {
  // Equal counts give exactly 1, so 5 of 5 is ready. Holding 12 of 5 gives 2.4, which is ready too
  // and goes to the bar uncapped.
  convertFlag = percent >= 1;
  goConvertButton->SetActive(convertFlag);
  TipText->SetActive(!convertFlag);
  progress->SetProgress(percent);
}

void ConvertItem::SetIconImage(std::string_view iconName) {
  IconImage->SetSprite(iconName);
}

void ConvertItem::SetFruitImage(std::string_view iconName) {
  FruitImage->SetSprite(iconName);
}

void ConvertItem::SetTitleText(std::string title) {
  TitleText->SetText(std::move(title));
}

void ConvertItem::SetCountText(int count) {
  CountText->SetText(fmt::format("x{}", count));
}

void ConvertItem::SetFruitCountText(int held, int needed) {
  fruitCount = held;
  totalCount = needed;
  FruitCountText->SetText(fmt::format("{}/{}", fruitCount, totalCount));
}

}  // namespace brakkovar
