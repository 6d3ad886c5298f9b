// The briefing of one level: its missions and drops beside the heroes. Its start button spends a point of
// stamina and begins the race.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;
class HeroCarousel;
class HeroPriceTag;
class ParticleSystem;
class Sprite;

class LevelInfoControllor : public Dialog<LevelInfoControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override;

  // Both are for before the briefing is shown.
  void InitDataForLevel(int level);
  void SetModelIndex(int page);

  void StartOnClick();
  void SetUpgradeCount();

  void Describe(Fields& fields) override;

 private:
  void BackOnClick() { Back(); }
  void ZaohuanOnClick();

  void InitData();
  void FillMission(int index);
  void ShowGuide();
  void SlideIn();
  void SetButtonData();
  void ZaohuanEvent();
  void UpgradeModel(int modelId);
  static void DelayCheckGiftBag();

  bool IsTestDrive() const;
  void PlayStartAnimation();
  static void LoadScene();

  Ref<HeroCarousel> carousel;
  Ref<GlyphonTextMesh> HeroNameText;
  Ref<Node> TaskContainer;
  Ref<Node> DropContainer;
  Ref<Node> IconImageTran;
  Ref<GlyphonTextMesh> LevelText;
  Ref<GlyphonTextMesh> TrackText;
  Ref<Sprite> TrackImage;
  Ref<Node> goStartButton;
  Ref<HeroPriceTag> goZaohuanButton;
  Ref<Node> EventMask;
  Ref<ParticleSystem> OnClickParticle;
  int levelId = 1;
};

}  // namespace brakkovar
