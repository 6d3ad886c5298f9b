/*
 * Shows the gift of one table row and adds its items to the save when the player takes it. Init
 * loads the types and counts that GetOnClick later grants, so it must run first.
 */
#include "activities/rewards/CommonGiftAward.h"

#include "data/save/PlayerData.h"
#include "data/tables/CommonGiftAwardData.h"
#include "engine/sprites/Sprite.h"
#include "offers/BriefingOffers.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr int kGiftRow = 1;

}  // namespace

BRAK_COMPONENT(CommonGiftAward);

void CommonGiftAward::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, goIconTypeArr, goGiftCount);
  BRAK_ACTIONS(fields, GetOnClick);
}

void CommonGiftAward::Init() {
  const CommonGiftAwardData& table = CommonGiftAwardData::Instance();
  AwardTypeArr = table.GetAwardType(kGiftRow);
  AwardCountArr = table.GetAwardCount(kGiftRow);
  const std::vector<std::string> AwardIconNameArr = table.GetAwardIconName(kGiftRow);
  for (std::size_t i = 0; i < AwardIconNameArr.size(); ++i) {
    // The slots must number at least as many as the icons, or at() throws. The table's coin icon
    // is swapped for another sprite here.
    goIconTypeArr.at(i)->SetSprite(AwardIconNameArr[i] == "coin_icon" ? "coin_2" : AwardIconNameArr[i]);
    goGiftCount.at(i)->SetText(AwardCountArr.at(i));
  }
  Dialog::Init();
}

void CommonGiftAward::Hide() {
  GetNode().SetActive(false);
  Dialogs().HideModule(Type());
  // Runs on every hide, not just after a claim.
  BriefingOffers::Finish();
}

void CommonGiftAward::GetOnClick() {
  // Types and counts are paired by index, so the table must list as many counts as types.
  for (std::size_t i = 0; i < AwardTypeArr.size(); ++i) {
    PlayerData::Instance().AddItemNum(AwardTypeArr[i], AwardCountArr[i]);
  }
  Hide();
  PlayClickSound();
}

}  // namespace brakkovar
