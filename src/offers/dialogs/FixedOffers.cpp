/*
 * Grants the fixed offers of the menu and tells the level briefing when certain dialogs close. The
 * new player and discount gifts mark the save and also go through OfferBox::Grant; double coins
 * and ad removal hide the dialog and make one entry in the save. The star packs change only how
 * their hints look.
 */
#include "offers/dialogs/FixedOffers.h"

#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "menus/MainInterfaceControllor.h"
#include "menus/map/LevelSelectControllor.h"
#include "offers/BriefingOffers.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

// From 0 to 255.
struct HintColors {
  Color text;
  Color shadow;
  Color outline;
};

constexpr HintColors kLiBaoBaiHint{{255, 255, 255, 255}, {30, 105, 190, 0}, {31, 125, 185, 255}};
constexpr HintColors kLiBaoHeiHint{{255, 172, 0, 255}, {54, 182, 201, 0}, {214, 98, 30, 0}};

// Colours are given from 0 to 255 and scaled to 0 to 1, so 105 becomes about 0.41. Shadow and
// outline are coloured only when the call that enables them returns true.
void Paint(GlyphonTextMesh& hint, const HintColors& colors) {
  constexpr float kFull = 255;
  hint.SetColor(colors.text / kFull);
  if (hint.EnableShadow()) hint.SetShadowColor(colors.shadow / kFull);
  if (hint.EnableOutline()) hint.SetOutlineColor(colors.outline / kFull);
}

}  // namespace

BRAK_COMPONENT(NewPlayerGiftControllor);
BRAK_COMPONENT(DiscountGiftControllor);
BRAK_COMPONENT(DoubleCoinControllor);
BRAK_COMPONENT(RemoveAdsController);
BRAK_COMPONENT(ThreeStarControllor);
BRAK_COMPONENT(FourStarControllor);
BRAK_COMPONENT(PassGiftControllor);

void NewPlayerGiftControllor::Grant() {
  PlayerData::Instance().SetHuiKuiMiniGiftState(true);
  LevelSelectControllor::Instance()->goNewPlayerGiftButton->SetActive(false);
  OfferBox::Grant();
}

void NewPlayerGiftControllor::Hide() {
  OfferBox::Hide();
  BriefingOffers::Finish();
}

void DiscountGiftControllor::Grant() {
  OfferBox::Grant();
  PlayerData::Instance().SetCTypeBagState(true);
}

void DiscountGiftControllor::Hide() {
  OfferBox::Hide();
  // The dialog can also be opened from elsewhere, and then there is no briefing to resume.
  if (preBoxType == UISceneModuleType::LevelInfo) BriefingOffers::ResumeAfterDiscount();
}

void DoubleCoinControllor::Grant() {
  Hide();
  PlayerData::Instance().SetForeverDoubleCoin(1);
}

void RemoveAdsController::Grant() {
  Hide();
  PlayerData::Instance().SetRemoveAds(true);
  MainInterfaceControllor::Instance()->UpdateRemoveAdBtn();
}

void StarOffer::SetCancelBt(bool show) {
  const PayVersionItemType version = PlatformSetting::CurrentPayVersion();
  // Other pay versions keep the colours that the hint already has.
  if (version == PayVersionItemType::LiBaoBai) Paint(*Frame().textHint1, kLiBaoBaiHint);
  if (version == PayVersionItemType::LiBaoHei) Paint(*Frame().textHint1, kLiBaoHeiHint);
  Frame().textHint2->GetNode().SetActive(false);
  OfferBox::SetCancelBt(show);
}

}  // namespace brakkovar
