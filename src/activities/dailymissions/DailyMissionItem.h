// The row of one daily mission. Claiming it brings on the next mission of its type, if there is one.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class GlyphonTextMesh;
class ParticleSystem;
class ProgressBarNoMask;
class Sprite;
struct DailyMissionDataStruct;

class DailyMissionItem : public Component {
 public:
  enum class State { Lock, Unfinished, CanGet, HasGot };

  void SetData(int id);
  bool CanGet() const { return getState == State::CanGet; }

  void GetOnClick();
  void GreyGetOnClick() {}

  void Describe(Fields& fields) override;

 private:
  void OnDisable() override;

  DailyMissionDataStruct& itemData() const;
  void ChangeAnimate();
  Routine IEChangeAnimate();
  Routine PlayParticle(bool isCoins);
  void PlaceAtX(float x);

  Ref<Sprite> iconImage;
  Ref<Sprite> rewardTypeImage;
  Ref<Sprite> countTypeImage;
  Ref<GlyphonTextMesh> nameText;
  Ref<GlyphonTextMesh> descText;
  Ref<GlyphonTextMesh> rewardCount;
  Ref<GlyphonTextMesh> countText;
  Ref<ProgressBarNoMask> progressBar;
  Ref<Node> effects;  // holds the particles
  Ref<ParticleSystem> RewardCoinParticle;
  Ref<ParticleSystem> RewardJewelParticle;
  Ref<ParticleSystem> OnClickParticle;
  Ref<Node> getBtnGo;
  Ref<Node> beforeGetBtnGo;
  Ref<Node> afterGetBtnGo;

  int missionId = 0;
  State getState = State::Unfinished;
};

}  // namespace brakkovar
