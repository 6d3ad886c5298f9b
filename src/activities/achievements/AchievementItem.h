// The row of one kind of achievement. Claiming a level's reward moves it on to the next level.
#pragma once

#include <vector>

#include "data/tables/Reward.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class ParticleSystem;
class ProgressBarNoMask;
class Sprite;

// In the order of the list.
enum class GetState { NowGet = 1, BeforeGet, AfterGet };

class AchievementItem : public Component {
 public:
  void Init(int id, int index);
  // Reads the table and the save again.
  void InitData();
  void GetOnClick();

  int Id() const { return achievementId; }
  int Level() const { return achievementLevel; }
  GetState State() const { return getState; }

  void Describe(Fields& fields) override;

 private:
  void OnDisable() override;

  void SetIconImage(std::string_view iconName);
  void SetTitleText(std::string title);
  void SetDescText(std::string desc);
  void SetProgressText();
  void SetProgressSlider(float fraction);
  void SetCoinCountText(int count);
  void SetJewelCountText(int count);
  void SetGetState(GetState state);

  void MoveOnInSave();
  Routine PlayParticle();

  Ref<Sprite> IconImage;
  Ref<ProgressBarNoMask> progress;
  Ref<GlyphonTextMesh> TitleText;
  Ref<GlyphonTextMesh> DescText;
  Ref<GlyphonTextMesh> ProgressText;
  Ref<GlyphonTextMesh> CoinCountText;
  Ref<GlyphonTextMesh> JewelCountText;
  Ref<Node> effects;  // holds the particles
  Ref<ParticleSystem> Particle1;
  Ref<ParticleSystem> Particle2;
  Ref<ParticleSystem> OnClickParticle;
  Ref<Node> BeforeGet;
  Ref<Node> NowGet;
  Ref<Node> AfterGet;
  Ref<Node> ContentGO;
  Ref<Node> LevelStars;  // a child for each level, shown once it is claimed

  int achievementId = 0;
  int achievementIndex = 0;  // the slot in the save
  int achievementLevel = 0;
  std::vector<Reward> rewards;  // coins, then jewels
  int curNum = 0;
  int targetNum = 0;
  GetState getState = GetState::BeforeGet;
  bool isCumulative = false;
};

}  // namespace brakkovar
