// The level map: a scrolling road with a button for each level, and the buttons of four gifts.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class LevelSelectItem;
class ParticleSystem;
class ScrollArea;

class LevelSelectControllor : public Dialog<LevelSelectControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override;

  // Scrolls to a level's button; without one, to the current challenge level.
  void SetCenterPosition(Ref<Button> item) override;
  void PlayDianJiPS(Vec3 worldPosition);
  static void OpenBriefing(int level);

  void Describe(Fields& fields) override;

  bool bMainInterfaceEnter = true;

  Ref<Node> goNewPlayerGiftButton;

 private:
  void BackOnClick() { Back(); }
  void NewPlayerGiftOnClick() { OpenGift(UISceneModuleType::NewPlayerGift); }
  void RewardGift3StarBtnOnClick() { OpenGift(UISceneModuleType::ThreeStar); }
  void RewardGift4StarBtnOnClick() { OpenGift(UISceneModuleType::FourStar); }
  void RewardGift5StarBtnOnClick() { OpenGift(UISceneModuleType::PassGift); }
  static void OpenGift(UISceneModuleType type);

  void InitData();
  void ApplyFreeEdition();
  LevelSelectItem& SpawnItem(int level, Vec3 position);
  void ChooseLook(LevelSelectItem& item) const;
  void DelayShowLevelInfo();
  static void DelayCheckAutoGift();

  Ref<Node> goThreeStarBtn;
  Ref<Node> goFourStarBtn;
  Ref<Node> goFiveStarBtn;
  Ref<ScrollArea> scrollArea;
  Ref<Node> ItemContainer;
  Ref<Node> LevelItemContainer;
  Ref<ParticleSystem> DianJiPS;
  int CurChallengeLevel = 1;
};

}  // namespace brakkovar
