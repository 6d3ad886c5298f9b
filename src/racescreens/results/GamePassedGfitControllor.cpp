/*
 * Credits the awards for newly won stars and then presents them as gift boxes, followed by the
 * packs on offer. SaveData must run before Show, since it sets the level and the star counts that
 * the boxes are drawn from. NextBox moves on: SetStarGiftBox shows a box for each new star, then
 * passes to SetPassedGiftBox, which empties the pack queue and finally hides the dialog. Opening a
 * box starts a timed routine that itself ends in NextBox, and a tap on the open box cuts it short.
 */
#include "racescreens/results/GamePassedGfitControllor.h"

#include <array>

#include <fmt/format.h>

#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/tables/LevelData.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "offers/PayJsonData.h"
#include "race/control/GameData.h"
#include "racescreens/results/GameEndingScoreControllor.h"
#include "ui/guide/UIGuideControllor.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr const char* kOpening = "ShowAwardItemIE";
constexpr float kOpenSeconds = 1.2F;
constexpr float kStarIconSize = 60;
constexpr float kPackIconSize = 86;
constexpr std::array kStarWords{"one", "two", "three"};

// Level 1 uses the Next step, levels 2 and 3 the Close step, and from level 4 on there is no
// guide.
void ShowEndingGuide(int level) {
  const UIGuideType step =
      level == 1 ? UIGuideType::GameEndingScoreNextGuide : UIGuideType::GameEndingScoreCloseGuide;
  constexpr int kLastGuidedLevel = 3;
  if (level <= kLastGuidedLevel && PlayerData::Instance().GetUIGuideState(step)) {
    UIGuideControllor::Instance()->Show(step);
  }
}

}  // namespace

BRAK_COMPONENT(GamePassedGfitControllor);

void GamePassedGfitControllor::Describe(Fields& fields) {
  OfferBox::Describe(fields);
  BRAK_FIELDS(fields, goGiftBox, imageGiftBoxIcon, goGiftItems, tranGifts, imageGiftIcons, textGiftCounts,
              getParticle, fGiftPosMinX, fGiftPosMaxX, fGiftPosY);
  BRAK_ACTIONS(fields, GetOnClick);
}

void GamePassedGfitControllor::SaveData() {
  PlayerData& save = PlayerData::Instance();
  iCurLevel = save.GetSelectedLevel();
  iStarCount = GameData::Instance()->StarCount;
  // The first star not yet stored. With 1 stored and 3 earned this is 2, so the awards for stars 2
  // and 3 are granted. With 3 stored and 2 earned it is 4, past iStarCount, so the better record
  // stays and nothing is granted twice.
  iCurStarCount = save.GetLevelStarState(iCurLevel) + 1;
  if (iCurStarCount > iStarCount) return;

  save.SetLevelStarState(iCurLevel, iStarCount);
  for (int star = iCurStarCount; star <= iStarCount; ++star) {
    for (const Reward& award : LevelData::Instance().GetLevelAwards(star, iCurLevel)) award.Grant();
  }
}

void GamePassedGfitControllor::Show() {
  UIBoxBase::Show();
  IsShowingItems = false;
  QueuePacks();
  SetStarGiftBox();
}

void GamePassedGfitControllor::Hide() {
  // The ending screen has kept its buttons off since the win, and this is where they come back on
  // when boxes were shown.
  if (const auto ending = GameEndingScoreControllor::Instance()) ending->SetButtonEnable(true);
  OfferBox::Hide();
  ShowEndingGuide(iCurLevel);
}

void GamePassedGfitControllor::QueuePacks() {
  const PlatformSetting& edition = *PlatformSetting::Instance();
  // Packs left from an earlier showing are dropped. The new ones appear in the order they are
  // pushed, the level's own pack last.
  packsToShow.clear();
  if (edition.IsBTypeBag() && (iCurLevel == 1 || iCurLevel == 3)) {
    packsToShow.push_back(PayType::RewardsGift5Stars);
  }
  if (edition.IsATypeBag() && iCurLevel == 1) packsToShow.push_back(PayType::RewardsGift4Stars);
  if (LevelData::Instance().GetPassGameGiftState(iCurLevel)) {
    packsToShow.push_back(PayType::RewardsGift3Stars);
  }
}

// --- The closed boxes

void GamePassedGfitControllor::NextBox() {
  // A tap can lead here while ShowAwardItemIE is still waiting. Left running, that routine would
  // call NextBox once more and skip a box.
  StopRoutine(kOpening);
  IsShowingItems = false;
  getParticle->Stop();
  // Goes on counting through the packs too, which does no more than keep it above iStarCount.
  ++iCurStarCount;
  SetStarGiftBox();
}

void GamePassedGfitControllor::SetStarGiftBox() {
  if (iCurStarCount > iStarCount) return SetPassedGiftBox();

  // Stars count from 1, GiftType and kStarWords from 0: star 2 gives index 1, which is TwoStar and
  // "two".
  const int index = iCurStarCount - 1;
  SetClosedBox(static_cast<GiftType>(index), fmt::format("giftbox_star{}", iCurStarCount));
  SetBoxTitle(fmt::format("{} Star reward", iCurStarCount));
  Frame().textHint1->SetText(
      fmt::format("Win with {} star to receive, limit once", kStarWords.at(static_cast<std::size_t>(index))));

  std::vector<std::string> entries;
  for (const Reward& award : StarAward()) {
    // Lists no more awards than there are item slots, so the hint names the same ones that
    // SetItems will show.
    if (entries.size() < tranGifts.size()) entries.push_back(fmt::format("{} {}", award.count, award.Name()));
  }
  Frame().textHint2->SetText(fmt::format("{}", fmt::join(entries, "、")));
  SetCancelBt(false);
}

void GamePassedGfitControllor::SetPassedGiftBox() {
  if (packsToShow.empty()) return Hide();

  // Remembered for the opening, when SetPassedGiftItems looks the contents up by it.
  payJsonType = packsToShow.front();
  packsToShow.pop_front();
  SetClosedBox(GiftType::Gift, "giftbox_pay");
  SetBoxTitle(PayJsonData::Instance().GetGiftTitle(payJsonType));
  Configure();
}

void GamePassedGfitControllor::SetClosedBox(GiftType type, std::string_view sprite) {
  curGiftType = type;
  goGiftBox->SetActive(true);
  goGiftItems->SetActive(false);
  imageGiftBoxIcon->SetSprite(sprite);
  // Only a pack can be turned down. The awards of a star box are already credited, so there is
  // nothing to decline.
  Frame().goCloseButton->SetActive(type == GiftType::Gift);
}

void GamePassedGfitControllor::SetBoxTitle(std::string title) {
  Frame().titleText->SetText(std::move(title));
}

void GamePassedGfitControllor::SetCancelBt(bool show) {
  PayJsonData& gifts = PayJsonData::Instance();
  // The hint colours are those of RewardsGift3Stars whichever box is on screen.
  Frame().textHint1->SetColor(gifts.GetHintText1Color(PayType::RewardsGift3Stars));
  Frame().textHint2->SetColor(gifts.GetHintText2Color(PayType::RewardsGift3Stars));
  OfferBox::SetCancelBt(show);
}

void GamePassedGfitControllor::CloseOnClick() {
  PlayCloseSound();
  NextBox();
}

// --- Opening them

void GamePassedGfitControllor::GetOnClick() {
  PlayClickSound();
  if (IsShowingItems) {
    // An impatient tap opens the next star's box too, but never takes a pack, least of all the same one
    // again.
    NextBox();
    // With 2 stars earned, a tap on the open first box moves the count to 2 and opens that box at
    // once. The next tap moves it to 3, and a pack, if there is one, waits closed for a tap of its
    // own.
    if (iCurStarCount <= iStarCount) OpenBox();
  } else if (curGiftType == GiftType::Gift) {
    BuyGamePassedGiftCall();
  } else {
    OpenBox();
  }
}

void GamePassedGfitControllor::BuyGamePassedGiftCall() {
  PlayerData& save = PlayerData::Instance();
  save.SetPassGameGiftGetedState(iCurLevel, true);
  // Unlike star awards, which SaveData has credited before, a pack's contents are credited only
  // when it is taken.
  GrantContents();
  OpenBox();
  // Comes after the mark and the contents, so both are part of what is written.
  save.SaveData();
}

void GamePassedGfitControllor::OpenBox() {
  // Runs under the name by which NextBox stops it.
  RestartRoutine(kOpening, ShowAwardItemIE());
}

Routine GamePassedGfitControllor::ShowAwardItemIE() {
  AudioManger::Instance().PlaySound(AudioManger::SoundName::CoinCollision);
  getParticle->Play();
  IsShowingItems = true;
  curGiftType == GiftType::Gift ? SetPassedGiftItems() : SetStarGiftItems();
  goGiftBox->SetActive(false);
  goGiftItems->SetActive(true);

  co_await Seconds(kOpenSeconds);
  NextBox();
}

void GamePassedGfitControllor::SetStarGiftItems() {
  SetItems(StarAward(), kStarIconSize);
}

void GamePassedGfitControllor::SetPassedGiftItems() {
  SetItems(PayJsonData::Instance().GetGiftItems(payJsonType), kPackIconSize);
}

void GamePassedGfitControllor::SetItems(const std::vector<Reward>& items, float iconSize) {
  const std::size_t shown = std::min(items.size(), tranGifts.size());
  for (std::size_t i = 0; i < tranGifts.size(); ++i) {
    tranGifts[i]->SetActive(i < shown);
    // Leaves before items is read past its end, and before a division by zero if there is nothing
    // to show.
    if (i >= shown) continue;

    imageGiftIcons[i]->SetSprite(items[i].Icon());
    textGiftCounts[i]->SetText(fmt::format("+{}", items[i].count));
    const Vec2 picture = imageGiftIcons[i]->Size();
    // Fits the longer side to iconSize and keeps the proportions: a picture of 120 by 80 at size
    // 60 is scaled by 0.5. The size is read after SetSprite, as it depends on the new picture.
    tranGifts[i]->SetLocalScale(iconSize / std::max(picture.x, picture.y));
    // Puts each item in the middle of its equal share of the row. With two items between -140 and
    // 140 the shares are 0.25 and 0.75, giving x = -70 and 70; a single item lands at 0.
    const float share = (static_cast<float>(i) + 0.5F) / static_cast<float>(shown);
    tranGifts[i]->SetLocalPosition({glm::mix(fGiftPosMinX, fGiftPosMaxX, share), fGiftPosY, 0});
  }
}

std::vector<Reward> GamePassedGfitControllor::StarAward() const {
  return LevelData::Instance().GetLevelAwards(iCurStarCount, iCurLevel);
}

}  // namespace brakkovar
