// The heads-up display: the read-outs of the race, and the only way by which the player's input enters it.
// The prop buttons are in GamePlayerUIControllorProps.cpp.
#pragma once

#include <string>
#include <vector>

#include "ui/Roles.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;
class Sprite;
class UIItemData;

class GamePlayerUIControllor : public Dialog<GamePlayerUIControllor> {
 public:
  void Init() override;
  void Show() override;
  void Back() override { PuaseButtonOnClick(); }

  void LeftDown();
  void LeftUp();
  void RightDown();
  void RightUp();
  // Brings back a button that was hidden for the tutorial.
  void Reveal(HudControls::Part button);

  // `xPercent` is where the car is across the road, with 0.5 right behind the player.
  void ShowOpponentTips(int carId, float xPercent, float distance);
  void HideOpponentTips() { opponentTipsGO->SetActive(false); }
  void ShowInk(bool shown) { inkSprite->SetActive(shown); }

  // An empty name empties the held-prop button.
  void SetPropIcon(const std::string& iconName);
  std::string PropIconName() const;
  void SetPropLock(bool lockFlag);
  void UsePropOnClick();

  void UseSpeedUpProp();
  void UseFlyBmobProp();
  void UseShieldProp();
  void UseFreeFlyBmobProp();
  void StartStockCooldowns();
  void EndShieldCooldown();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  Node& ButtonOf(HudControls::Part button) const;
  void HideUntaughtButtons();
  static void PuaseButtonOnClick();
  static void GiftBtnOnClick();

  void RefreshRank();
  void RefreshProgress();
  void RefreshTimer();
  void CoinCountChange(int coinNum);

  // The last seconds are counted down in large figures, in place of the timer.
  void StartTimeDown();
  void StopTimeDown();
  Routine TimeDown();
  void PopTimeDown(int seconds);
  void SetTimerShown(bool shown);

  void InitPropButtons();
  Routine IEShowUserPropGuide();
  void SpeedUpCountChange(int count);
  void FlyBombCountChange(int count);
  void ShieldCountChange(int count);
  static bool UseStock(UIItemData& button, bool isRefused);
  static void Fire(UIItemData& button);

  Ref<GlyphonTextMesh> speedText;
  Ref<GlyphonTextMesh> rankText;
  Ref<GlyphonTextMesh> rankDescText;
  Ref<GlyphonTextMesh> textTime;
  Ref<GlyphonTextMesh> timeDownText;
  Ref<GlyphonTextMesh> textCoinCount;
  Ref<Node> inkSprite;

  Ref<Node> pathLenGO;
  Ref<Sprite> pathProgressFront;
  Ref<Node> imageCarProgerss;
  std::vector<Ref<Node>> carPointList;  // by racing car, the player's first

  Ref<Node> opponentTipsGO;
  Ref<Sprite> opponentIcon;
  Ref<GlyphonTextMesh> opponentDisText;

  Ref<Node> leftBtnGO;
  Ref<Node> rightBtnGO;
  Ref<Node> giftBagGO;
  Ref<Node> pauseBtnGO;
  Ref<Node> pickPropBtnGO;
  Ref<Sprite> propIconSprite;
  Ref<Node> propEffectGO;
  Ref<Node> lockGO;
  Ref<UIItemData> SpeedUpItemData;
  Ref<UIItemData> FlyBombItemData;
  Ref<UIItemData> ShieldItemData;

  bool isShowTime = false;
  int iCoinCount = 0;  // as shown, while it counts up
  int checkRankCount = 0;
  bool isPropLock = false;
  bool isLeft = false;
  bool isRight = false;
};

}  // namespace brakkovar
