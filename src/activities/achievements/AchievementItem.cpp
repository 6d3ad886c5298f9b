/*
 * Shows one slot of the save and pays out its reward. InitData derives everything on the row from
 * the table and the save, so a claim changes the save first and then has the whole list read it
 * again. Below the last level, a claim moves the slot to the next row of the table; at the last
 * level it marks the slot as finished. The list sorts by the state, level and id kept here.
 */
#include "activities/achievements/AchievementItem.h"

#include "activities/achievements/AchievementCheckManager.h"
#include "activities/achievements/AchievementControllor.h"
#include "activities/rewards/ClaimEffects.h"
#include "data/save/PlayerData.h"
#include "data/tables/AchievementData.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "ui/text/GlyphonTextMesh.h"
#include "ui/widgets/ProgressBars.h"

namespace brakkovar {
namespace {

constexpr float kSecondParticleDelay = 0.05F;

}  // namespace

BRAK_COMPONENT(AchievementItem);

void AchievementItem::Describe(Fields& fields) {
  BRAK_FIELDS(fields, IconImage, progress, TitleText, DescText, ProgressText, CoinCountText, JewelCountText,
              effects, Particle1, Particle2, OnClickParticle, BeforeGet, NowGet, AfterGet, ContentGO,
              LevelStars);
  BRAK_ACTIONS(fields, GetOnClick);
}

void AchievementItem::Init(int id, int index) {
  achievementId = id;
  achievementIndex = index;
  InitData();
}

void AchievementItem::InitData() {
  const AchievementData& table = AchievementData::Instance();
  PlayerData& save = PlayerData::Instance();
  achievementLevel = table.GetLevel(achievementId);
  isCumulative = table.GetIsCumulative(achievementId);
  SetIconImage(table.GetIconName(achievementId));
  SetTitleText(table.GetTitleName(achievementId));
  SetDescText(table.GetDesc(achievementId));

  curNum = static_cast<int>(save.GetAchievementCurrentNum(achievementIndex));
  targetNum = table.GetTargetNum(achievementId);
  SetProgressText();
  SetProgressSlider(static_cast<float>(curNum) / static_cast<float>(targetNum));
  // The claimed mark is tested before the count, because a finished slot still holds a full count
  // and would otherwise offer its reward again.
  if (save.GetAchievementAreadyIsGet(achievementIndex) != 0) {
    SetGetState(GetState::AfterGet);
  } else {
    SetGetState(curNum < targetNum ? GetState::BeforeGet : GetState::NowGet);
  }

  rewards = Reward::Zip(table.GetRewardIdArr(achievementId), table.GetRewardCountArr(achievementId));
  // The table has to give at least two rewards for each row, or at() throws.
  SetCoinCountText(rewards.at(0).count);
  SetJewelCountText(rewards.at(1).count);
}

// --- The claim

void AchievementItem::GetOnClick() {
  PlayClickSound();
  PlayCashSound();
  LiftEffects(*effects, GetNode());
  OnClickParticle->Play();
  // The sounds and the click effect play on any press, but only a waiting reward is paid.
  if (getState != GetState::NowGet) return;

  const std::vector<Reward> earned = rewards;  // the row is about to show the next level's
  // The order matters: the save moves on, the rows read their new state from it, and the shuffle
  // then sorts by that state.
  MoveOnInSave();
  AchievementControllor::Instance()->RefreshData();
  AchievementControllor::Instance()->MoveItemPosAfterGet(GetNode());
  for (const Reward& reward : earned) reward.Grant();
  StartRoutine(PlayParticle());
}

void AchievementItem::MoveOnInSave() {
  PlayerData& save = PlayerData::Instance();
  if (achievementLevel == AchievementCheckManager::AchiecementLevelMax) {
    // The id is never 0 here, as rows count from 1, so InitData takes it as claimed. Row and level
    // stay as they are.
    save.SetAchievementAreadyIsGet(achievementIndex, achievementId);
    return;
  }
  // A cumulative kind carries its count over: 50 of 50 becomes 50 of, say, 100 on the next level.
  // Other kinds start again from 0, and the manager then reports the hero counts anew.
  save.SetAchievementCurrentNum(achievementIndex, isCumulative ? static_cast<float>(curNum) : 0);
  // The next level is the next row of the table. The return above keeps the last level from
  // running on into another kind.
  save.SetAchievementIds(achievementIndex, ++achievementId);
  AchievementCheckManager::Instance().CheckAgainAfterGetReward(achievementId);
}

Routine AchievementItem::PlayParticle() {
  ShowEffect(*Particle1);
  co_await Seconds(kSecondParticleDelay);
  ShowEffect(*Particle2);
}

void AchievementItem::OnDisable() {
  // An effect left active would still be on when the row is shown again.
  for (const Ref<ParticleSystem>& particle : {Particle1, Particle2}) {
    if (particle) particle->GetNode().SetActive(false);
  }
}

// --- The view

void AchievementItem::SetIconImage(std::string_view iconName) {
  IconImage->SetSprite(iconName);
}

void AchievementItem::SetTitleText(std::string title) {
  TitleText->SetText(std::move(title));
}

void AchievementItem::SetDescText(std::string desc) {
  DescText->SetText(std::move(desc));
}

void AchievementItem::SetProgressText() {
  ProgressText->SetText(fmt::format("{}/{}", curNum, targetNum));
}

void AchievementItem::SetProgressSlider(float fraction) {
  progress->SetProgress(fraction);
}

void AchievementItem::SetCoinCountText(int count) {
  CoinCountText->SetText(fmt::format("x{}", count));
}

void AchievementItem::SetJewelCountText(int count) {
  JewelCountText->SetText(fmt::format("x{}", count));
}

void AchievementItem::SetGetState(GetState state) {
  getState = state;
  NowGet->SetActive(state == GetState::NowGet);
  BeforeGet->SetActive(state == GetState::BeforeGet);
  AfterGet->SetActive(state == GetState::AfterGet);
  ContentGO->SetActive(state != GetState::AfterGet);

  // The level on show counts as claimed only at the very end: level 2 in progress lights one star,
  // and level 3 lights two until its reward is taken, then three.
  const int claimedLevels = state == GetState::AfterGet ? achievementLevel : achievementLevel - 1;
  for (int i = 0; i < LevelStars->ChildCount(); ++i) LevelStars->Child(i).SetActive(i < claimedLevels);
}

}  // namespace brakkovar
