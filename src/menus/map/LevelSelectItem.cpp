/*
 * Dresses one level's button on the map and answers a click on it. SetLevelText has to come first,
 * because the three looks fetch their picture by the stored level and the click opens the briefing
 * for it. A look sets only the parts it needs and leaves the others as they were.
 */
#include "menus/map/LevelSelectItem.h"

#include "data/tables/LevelData.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/Sprite.h"
#include "menus/map/LevelSelectControllor.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

// Stars count from 0, so the nodes looked up are Star0, Star1 and Star2.
constexpr int kMaxStars = 3;

// Switches the node on as well as off, so a hidden picture comes back with the next real name.
void ShowPicture(Sprite& picture, std::string_view spriteName) {
  picture.SetSprite(spriteName);
  picture.GetNode().SetActive(!spriteName.empty());
}

}  // namespace

BRAK_COMPONENT(LevelSelectItem);

void LevelSelectItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, goLevelButton, IconHeadImage, IconHeadGrayImage, IconImage, LevelPS, StarContainer,
              YellowStarTran, LevelText);
  BRAK_ACTIONS(fields, LevelOnClick);
}

void LevelSelectItem::SetLevelText(int level) {
  levelId = level;
  // Pads to two digits: level 7 reads "07", level 12 reads "12", and 100 keeps its three digits.
  LevelText->SetText(fmt::format("{:02}", level));
}

void LevelSelectItem::ShowPassed(int stars) {
  // The frame of a level with all its stars holds a trophy, which no picture covers.
  const bool isPerfect = stars == kMaxStars;
  SetIconImage(isPerfect ? "btn_level_color" : "btn_level_green");
  SetIconHeadImage(isPerfect ? "" : LevelData::Instance().GetLevelIcon(levelId));
  ShowStar(true);
  SetStarCount(stars);
}

void LevelSelectItem::ShowCurrent() {
  SetIconImage("btn_level_yellow");
  SetIconHeadImage(LevelData::Instance().GetLevelIcon(levelId));
  ShowLevelPS();
}

void LevelSelectItem::ShowLocked() {
  SetIconImage("btn_level_gray");
  SetIconHeadGrayImage(LevelData::Instance().GetLevelIcon(levelId) + "_gray");
  // Stops hits at the button itself, while the flag below makes LevelOnClick return before the
  // sound and the briefing.
  SetButtonEnable(false);
  SetLockFlag(true);
}

void LevelSelectItem::MarkAsStart() {
  goLevelButton->GetNode().SetName("StartButton");
}

void LevelSelectItem::LevelOnClick() {
  if (lockFlag) return;
  PlayClickSound();
  LevelSelectControllor::OpenBriefing(levelId);
  LevelSelectControllor::Instance()->PlayDianJiPS(GetNode().Position());
}

void LevelSelectItem::SetIconImage(std::string_view spriteName) {
  IconImage->SetSprite(spriteName);
}

void LevelSelectItem::SetIconHeadImage(std::string_view spriteName) {
  ShowPicture(*IconHeadImage, spriteName);
}

void LevelSelectItem::SetIconHeadGrayImage(std::string_view spriteName) {
  ShowPicture(*IconHeadGrayImage, spriteName);
}

void LevelSelectItem::SetButtonEnable(bool enable) {
  goLevelButton->SetHittable(enable);
}

void LevelSelectItem::SetStarCount(int count) {
  for (int star = 0; star < kMaxStars; ++star) {
    // With 2 stars, Star0 and Star1 go on and Star2 goes off; a count of 0 turns all three off.
    YellowStarTran->Find(fmt::format("Star{}", star))->SetActive(star < count);
  }
}

void LevelSelectItem::ShowLevelPS() {
  LevelPS->GetNode().SetActive(true);
  LevelPS->Play();
}

}  // namespace brakkovar
