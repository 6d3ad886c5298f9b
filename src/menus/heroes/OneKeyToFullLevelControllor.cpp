/*
 * Sets a hero's present level beside its highest one and, when granted, stores the highest-level
 * id in the save. InitData picks the hero that Show and Grant then work on.
 */
#include "menus/heroes/OneKeyToFullLevelControllor.h"

#include <fmt/format.h>

#include "data/save/PlayerData.h"
#include "data/tables/ModelData.h"
#include "engine/sprites/Sprite.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

// Level 0 reads as "Locked"; level 3 reads as "Lvl3".
std::string LevelText(int heroId) {
  const int level = IDTool::GetModelLevel(heroId);
  return level > 0 ? fmt::format("Lvl{}", level) : "Locked";
}

}  // namespace

BRAK_COMPONENT(OneKeyToFullLevelControllor);

void OneKeyToFullLevelControllor::Describe(Fields& fields) {
  OfferBox::Describe(fields);
  BRAK_FIELDS(fields, IconImage, NameText, levelNowText, levelFullText);
  BRAK_ACTIONS(fields, GetOnClick);
}

void OneKeyToFullLevelControllor::Show() {
  Frame().List(payJsonType);
  OfferBox::Show();
  bOneKeyToFullLevelBoxIsHidden = false;
  NameText->SetText(ModelData::Instance().GetName(modelId));
  IconImage->SetSprite(ModelData::Instance().GetPlayerIcon(modelId));
  levelNowText->SetText(LevelText(modelId));
  levelFullText->SetText(LevelText(FullLevelId()));
}

// The flag turns true after the base has hidden the box, so whoever polls it doesn't go on too
// early.
void OneKeyToFullLevelControllor::Hide() {
  OfferBox::Hide();
  bOneKeyToFullLevelBoxIsHidden = true;
}

void OneKeyToFullLevelControllor::Grant() {
  Hide();
  PlayerData::Instance().SetOneKeyToFullLevelGetedState(true);
  PlayerData::Instance().UpdateModelState(FullLevelId());
}

// Keeps the type and swaps in the top level, so the result is the same whatever level the hero has
// now.
int OneKeyToFullLevelControllor::FullLevelId() const {
  return IDTool::GetModelId(IDTool::GetModelType(modelId), ModelData::Instance().GetMaxLevel(modelId));
}

}  // namespace brakkovar
