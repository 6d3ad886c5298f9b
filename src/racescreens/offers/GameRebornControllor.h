// The offer to race on when the time has run out. Declining it ends the race.
#pragma once

#include "offers/OfferDialog.h"

namespace brakkovar {

class GameRebornControllor : public OfferDialog<GameRebornControllor> {
 public:
  GameRebornControllor() : OfferDialog(PayType::Reborn) {}

  void Show() override;
  void Hide() override;
  void Back() override { CloseBtnOnClick(); }

  void RebornBtnOnClick();
  void UpgradeBtnOnClick();
  void CloseBtnOnClick();
  // Brings the upgrade button and its badge up to date with the hero and what the player can pay.
  void RefreshTipsNum();

  void Describe(Fields& fields) override;

 private:
  void ShowGuideIfDue();
  void ShowPriceIcon();
  void Reborn();
  void RebornCall();

  Ref<Node> goUpgradeBtn;
  Ref<Node> goUpgradeDesc;
  Ref<Node> goManjiDesc;  // in place of both, for a hero at the top level
  Ref<Node> goTips;
  Ref<GlyphonTextMesh> textTipsNum;
  Ref<Sprite> imageHero;
  Ref<Sprite> imageCostType;

  bool bIsFreeReborn = false;
  bool isGuideReborn = false;
};

}  // namespace brakkovar
