/*
 * Lays the prizes out along a bar and pays them out in order. Build places the markers and the
 * total from the table and the save, then calls SetGetBtn, which alone decides whether the button
 * works. GetBtn pays the current stage, moves the save on and calls SetGetBtn again, so a total
 * that covers several stages is claimed in successive clicks. The stage, its reached flag and the
 * all-claimed flag live in the save, while hasScore is read when the dialog is built.
 */
#include "activities/hub/GamePlayingActivity.h"

#include <algorithm>

#include "activities/rewards/ClaimEffects.h"
#include "data/save/PlayerData.h"
#include "data/tables/GamePlayingActivityData.h"
#include "data/tables/Reward.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "ui/text/GlyphonTextMesh.h"
#include "ui/widgets/ProgressBars.h"

namespace brakkovar {
namespace {

constexpr float kHalfBar = 267;
constexpr float kMarkerY = 4;

int ScoreOf(int stage) {
  return GamePlayingActivityData::Instance().GetScore(stage);
}

Reward AwardOf(int stage) {
  const GamePlayingActivityData& table = GamePlayingActivityData::Instance();
  return {table.GetAwardType(stage), table.GetAwardCount(stage)};
}

// The bar is centred on zero: a share of 0 gives -267, 0.5 gives 0 and 1 gives 267.
float XOnBar(float share) {
  return Lerp(-kHalfBar, kHalfBar, share);
}

}  // namespace

BRAK_COMPONENT(GamePlayingActivity);

void GamePlayingActivity::Describe(Fields& fields) {
  HubActivity::Describe(fields);
  BRAK_FIELDS(fields, progress, iconTran, totalText, lightBtn, grayBtn, claimParticle, awardTypeSprite,
              awardCountText, scoreText, uiJiangLiPs, claimedMarks);
  BRAK_ACTIONS(fields, GetBtn);
}

// A saved stage of 0 reads as 1 and one of 5 as 4, so stage - 1 stays a valid index.
int GamePlayingActivity::Stage() {
  return std::clamp(PlayerData::Instance().GetGamePlayingActivityStage(), 1, awardStageCount);
}

void GamePlayingActivity::Build() {
  // Shares are of the last stage's score, so its marker stands at the right end, and a larger
  // total stops there too.
  const auto shareOf = [](int metres) {
    return Clamp01(static_cast<float>(metres) / static_cast<float>(ScoreOf(awardStageCount)));
  };
  for (int i = 0; i < awardStageCount; ++i) {
    const int score = ScoreOf(i + 1);
    const Reward award = AwardOf(i + 1);
    scoreText.at(i)->SetText(score);
    awardTypeSprite.at(i)->SetSprite(award.Icon());
    awardCountText.at(i)->SetText(fmt::format("X{}", award.count));
    awardCountText[i]->GetNode().Parent()->SetLocalPosition({XOnBar(shareOf(score)), kMarkerY, 0});
  }

  hasScore = PlayerData::Instance().GetGamePlayingActivityScore();
  totalText->SetText(fmt::format("{} m", hasScore));
  progress->SetProgress(shareOf(hasScore));
  iconTran->SetLocalPosition({XOnBar(shareOf(hasScore)), iconTran->LocalPosition().y, 0});
  SetGetBtn();
}

void GamePlayingActivity::SetGetBtn() {
  PlayerData& save = PlayerData::Instance();
  const bool isAllClaimed = save.GetGamePlayingActivityAllAchievie();
  const int claimedStages = isAllClaimed ? awardStageCount : Stage() - 1;
  for (int i = 0; i < awardStageCount; ++i) {
    uiJiangLiPs.at(i)->SetActive(i >= claimedStages);
    claimedMarks.at(i)->SetActive(i < claimedStages);
  }

  // The total must exceed the score; an equal one does not raise the flag. Once raised, it stays
  // until GetBtn clears it.
  if (hasScore > ScoreOf(Stage())) save.SetGamePlayingActivityAchievie(true);
  isCanClickGet = !isAllClaimed && save.GetGamePlayingActivityAchievie();
  lightBtn->SetActive(isCanClickGet);
  grayBtn->SetActive(!isCanClickGet);
  if (isCanClickGet) RewardBecameClaimable();
}

void GamePlayingActivity::GetBtn() {
  if (!isCanClickGet) return;
  const int stage = Stage();
  RewardWasClaimed();
  AwardOf(stage).Grant();
  PlayCashSound();
  claimParticle->GetNode().SetPosition(awardTypeSprite[stage - 1]->GetNode().Position());
  claimParticle->Play();

  PlayerData& save = PlayerData::Instance();
  if (stage < awardStageCount) {
    save.SetGamePlayingActivityStage(stage + 1);
    save.SetGamePlayingActivityAchievie(false);
  } else {
    save.SetGamePlayingActivityAllAchievie(true);
  }
  // Runs after the save has moved on, and counts a new waiting reward if the total also covers the
  // next stage.
  SetGetBtn();
}

}  // namespace brakkovar
