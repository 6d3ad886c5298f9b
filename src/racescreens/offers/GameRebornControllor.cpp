/*
 * Offers a revive, free or paid, and carries out the player's choice. Show settles isGuideReborn
 * and then bIsFreeReborn, and the price icon, the payment and the counting all go by these two.
 * Reborn sees to the payment and RebornCall does the revive, so each way of reviving ends in the
 * same place. Closing the box leads to the score screen instead.
 */
#include "racescreens/offers/GameRebornControllor.h"

#include "data/codecs/IDTool.h"
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "data/services/ToolController.h"
#include "data/tables/ModelData.h"
#include "engine/sprites/Sprite.h"
#include "menus/CharacterDetailControllor.h"
#include "offers/GiftPackageControllor.h"
#include "offers/PayJsonData.h"
#include "race/control/GameController.h"
#include "race/control/GameData.h"
#include "racescreens/hud/GamePlayerUIControllor.h"
#include "ui/guide/UIGuideControllor.h"
#include "ui/layout/SetLocalX.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr int kLastPracticeLevel = 2;
constexpr float kLabelBesideIconX = 9;

// In the first levels every revive is free, and none is counted.
bool IsPractice() {
  PlayerData& save = PlayerData::Instance();
  return save.GetSelectedLevel() <= kLastPracticeLevel && !save.IsWuJinGameMode();
}

}  // namespace

BRAK_COMPONENT(GameRebornControllor);

void GameRebornControllor::Describe(Fields& fields) {
  OfferBox::Describe(fields);
  BRAK_FIELDS(fields, goUpgradeBtn, goUpgradeDesc, goManjiDesc, goTips, textTipsNum, imageHero,
              imageCostType);
  BRAK_ACTIONS(fields, RebornBtnOnClick, UpgradeBtnOnClick, CloseBtnOnClick);
}

void GameRebornControllor::Show() {
  UIBoxBase::Show();
  // Has to run before the free check below, which reads the isGuideReborn it sets.
  ShowGuideIfDue();
  GetNode().SetLocalPosition(ShowPosV2());

  // With an allowance of 3, a player who has used 2 revives still gets one free, and one who has
  // used 3 does not.
  const bool hasFreeOnesLeft =
      PlayerData::Instance().GetFreeRebornTimes() < PayJsonData::Instance().GetFreeRebornTimes();
  bIsFreeReborn = hasFreeOnesLeft || IsPractice() || isGuideReborn;
  payJsonType = bIsFreeReborn ? PayType::FreeReborn : PayType::Reborn;
  Frame().List(payJsonType);
  Configure();
  ShowPriceIcon();
  RefreshTipsNum();
}

void GameRebornControllor::Hide() {
  GetNode().SetActive(false);
  GetNode().SetLocalPosition(GlobalConst::LeftHidePos);
  // Otherwise the sound could play on after the box has gone.
  AudioManger::Instance().StopSound(AudioManger::SoundName::ZeltorDeath);
  Dialogs().HideModule(Type());
}

void GameRebornControllor::ShowGuideIfDue() {
  isGuideReborn = PlayerData::Instance().GetUIGuideState(UIGuideType::GameRebornGuide);
  if (!isGuideReborn) return;
  UIGuideControllor::Instance()->Show(UIGuideType::GameRebornGuide);
  // The tutorial has a hand of its own.
  if (const Ref<Node> finger = Frame().goBuyButton->Find("FingerGuide")) finger->SetActive(false);
}

void GameRebornControllor::ShowPriceIcon() {
  PayJsonData& gifts = PayJsonData::Instance();
  const bool costsItems = !bIsFreeReborn && gifts.GetUsePropsState(PayType::Reborn);
  imageCostType->GetNode().SetActive(costsItems);
  if (costsItems) imageCostType->SetSprite(gifts.GetPropsCostIcon(PayType::Reborn));

  // The label moves over to make room for the icon, and back to the middle when there is none.
  SetLocalX(Frame().textPayBt->GetNode(), costsItems ? kLabelBesideIconX : 0);
}

void GameRebornControllor::RefreshTipsNum() {
  const ModelData& heroes = ModelData::Instance();
  const int heroId = PlayerData::Instance().GetSelectedModel();
  // A hero at level 7 of 10 has 3 left and gets the upgrade button. At 0 the button and its text
  // give way to goManjiDesc.
  const int levelsLeft = heroes.GetMaxLevel(heroId) - IDTool::GetModelLevel(heroId);
  imageHero->SetSprite(heroes.GetPlayerIcon(heroId));
  goUpgradeBtn->SetActive(levelsLeft > 0);
  goUpgradeDesc->SetActive(levelsLeft > 0);
  goManjiDesc->SetActive(levelsLeft == 0);

  const int count = ToolController::GetTipCounnt(heroId);
  goTips->SetActive(count > 0);
  textTipsNum->SetText(count);
}

void GameRebornControllor::UpgradeBtnOnClick() {
  PlayClickSound();
  // Model types count from 1 and the index from 0, so type 3 opens index 2.
  CharacterDetailControllor::Instance()->SetModelIndex(GameData::Instance()->selectedModelType - 1);
  Dialogs().ShowModule(UISceneModuleType::CharacterDetail);
}

void GameRebornControllor::CloseBtnOnClick() {
  PlayCloseSound();
  Hide();
  Dialogs().ShowModule(UISceneModuleType::GameEndingScore);
  // Nothing of the race is seen again, so none of it need be drawn.
  GamePlayerUIControllor::Instance()->GetNode().SetActive(false);
  GameController::Instance()->StrikeTrack();
}

void GameRebornControllor::RebornBtnOnClick() {
  PlayClickSound();
  Reborn();
}

void GameRebornControllor::Reborn() {
  if (bIsFreeReborn) return RebornCall();

  PlayerData& save = PlayerData::Instance();
  PayJsonData& gifts = PayJsonData::Instance();
  if (!gifts.GetUsePropsState(PayType::Reborn)) {
    RebornCall();
    save.SaveData();
    return;
  }

  const ItemType currency = gifts.GetPropsCostType(PayType::Reborn);
  // Spend both tests and takes the amount, so the revive follows only when the price has been
  // paid.
  if (save.Spend(currency, gifts.GetPropsCostCount(PayType::Reborn))) return RebornCall();
  const PayType topUp = currency == ItemType::Coin ? PayType::CoinGift : PayType::JewelGift;
  // The box stays open under the gift offer. The callback goes through Reborn again, so the price
  // is still taken from the topped-up balance, and if that falls short the offer returns.
  GiftPackageControllor::Instance()->Show(topUp, [this] { Reborn(); });
}

void GameRebornControllor::RebornCall() {
  Hide();
  // Only revives from the allowance are counted. Those given by the tutorial or in the practice
  // levels leave it whole.
  if (bIsFreeReborn && !isGuideReborn && !IsPractice()) PlayerData::Instance().AddFreeRebornTimes();
  GameController::Instance()->Reborn();
}

}  // namespace brakkovar
