// One hero's figures and skill, and the buttons that raise its level. In the race scene it opens from the
// revive offer, and stays on the hero of that race.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;
class HeroCarousel;
class HeroPriceTag;
class ParticleSystem;
class ProgressBarNoMask;
class Sprite;

class CharacterDetailControllor : public Dialog<CharacterDetailControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;

  // For before the dialog is shown.
  void SetModelIndex(int page);
  void ZaohuanOnClick();
  void SetUpgradeCount();

  void Describe(Fields& fields) override;

  int iCurModelId = 0;  // of the hero shown

 private:
  // A figure as a number and as a bar, behind which a second bar reaches to the next level.
  struct Figure {
    void Show(float current, float next, float max, bool isFull) const;
    void Describe(Fields& fields);

    Ref<GlyphonTextMesh> value;
    Ref<ProgressBarNoMask> curLevel;
    Ref<ProgressBarNoMask> nextLevel;
  };

  void BackOnClick();
  void OneKeyToFullOnClick();

  void InitData();
  void ShowGuide();
  void SetButtonData();
  void SetModelInfo();
  void UpgradeModelEvent();
  void UpgradeModel(int modelId);
  static void DelayCheckAutoGift();

  Ref<HeroCarousel> carousel;
  Ref<HeroPriceTag> goZaohuanButton;
  Ref<Node> goOneKeyToFullButton;
  Ref<Node> goMaxLevelButton;
  Ref<GlyphonTextMesh> textTitle;
  Figure runSpeed;
  Figure acceleration;
  Figure shapeTime;
  Ref<GlyphonTextMesh> textBuff1Name;
  Ref<GlyphonTextMesh> textBuff1Info;
  Ref<Sprite> imageBuff1Icon;
  Ref<GlyphonTextMesh> enableDesc1Text;
  Ref<Node> goSkillLock;
  Ref<ParticleSystem> upgradeParticle;
  Ref<ParticleSystem> upgradeBtnParticle;  // optional
};

}  // namespace brakkovar
