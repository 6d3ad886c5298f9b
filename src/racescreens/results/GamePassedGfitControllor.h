// The gift boxes after a won level: one for each new star, then the packs that the level offers.
#pragma once

#include <deque>
#include <vector>

#include "data/tables/Reward.h"
#include "offers/OfferDialog.h"

namespace brakkovar {

class ParticleSystem;

class GamePassedGfitControllor : public OfferDialog<GamePassedGfitControllor> {
 public:
  enum class GiftType { OneStar, TwoStar, ThreeStar, Gift };

  GamePassedGfitControllor() : OfferDialog(PayType::RewardsGift3Stars) {}

  // Stores the level's new stars and credits their awards. Opening the boxes only shows them.
  void SaveData();

  void Show() override;
  void Hide() override;
  void Back() override {}
  void GetOnClick();
  void CloseOnClick() override;
  void SetCancelBt(bool show) override;

  void Describe(Fields& fields) override;

 private:
  void QueuePacks();
  void NextBox();
  void SetStarGiftBox();
  void SetPassedGiftBox();
  void SetClosedBox(GiftType type, std::string_view sprite);
  void SetBoxTitle(std::string title);

  void BuyGamePassedGiftCall();
  void OpenBox();
  Routine ShowAwardItemIE();
  void SetStarGiftItems();
  void SetPassedGiftItems();
  void SetItems(const std::vector<Reward>& items, float iconSize);
  std::vector<Reward> StarAward() const;

  Ref<Node> goGiftBox;
  Ref<Sprite> imageGiftBoxIcon;
  Ref<Node> goGiftItems;
  std::vector<Ref<Node>> tranGifts;
  std::vector<Ref<Sprite>> imageGiftIcons;
  std::vector<Ref<GlyphonTextMesh>> textGiftCounts;
  Ref<ParticleSystem> getParticle;
  float fGiftPosMinX = -140;
  float fGiftPosMaxX = 140;
  float fGiftPosY = 0;

  int iCurLevel = 0;
  int iStarCount = 0;
  int iCurStarCount = 1;  // the star whose box is shown; past the last one, the packs have their turn
  std::deque<PayType> packsToShow;
  GiftType curGiftType = GiftType::OneStar;
  bool IsShowingItems = false;
};

}  // namespace brakkovar
