// Four prizes along a bar, for the metres of all endless runs together. They are claimed one after the other.
#pragma once

#include <vector>

#include "activities/hub/HubActivity.h"

namespace brakkovar {

class GlyphonTextMesh;
class ParticleSystem;
class ProgressBarNoMask;
class Sprite;

class GamePlayingActivity : public HubActivity<GamePlayingActivity, ActivityControllor::Row::Distance> {
 public:
  void GetBtn();

  void Describe(Fields& fields) override;

 private:
  static constexpr int awardStageCount = 4;

  // The stage to claim next, from 1.
  static int Stage();

  void Build() override;
  void SetGetBtn();

  Ref<ProgressBarNoMask> progress;
  Ref<Node> iconTran;  // marks the total on the bar
  Ref<GlyphonTextMesh> totalText;
  Ref<Node> lightBtn;
  Ref<Node> grayBtn;
  Ref<ParticleSystem> claimParticle;
  // An entry for each stage. The parent of a count is the stage's marker.
  std::vector<Ref<Sprite>> awardTypeSprite;
  std::vector<Ref<GlyphonTextMesh>> awardCountText;
  std::vector<Ref<GlyphonTextMesh>> scoreText;
  std::vector<Ref<Node>> uiJiangLiPs;  // shine until the stage is claimed
  std::vector<Ref<Node>> claimedMarks;

  bool isCanClickGet = false;
  int hasScore = 0;
};

}  // namespace brakkovar
