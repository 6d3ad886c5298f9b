// The screen that closes every race. It pays the race out into the save, shows what was earned, and leads to
// another race or back to the menus. The save's file is written by the scene change that follows.
#pragma once

#include <vector>

#include "engine/scene/Pool.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;
class Sprite;

class GameEndingScoreControllor : public Dialog<GameEndingScoreControllor> {
 public:
  void Show() override;
  void Hide() override;
  void Back() override;

  void CloseOnClick() override;
  void LevelModeRestartOnClick();
  void NextLevelOnClick();
  void ClassicModeRestartOnClick();
  // Switches the buttons and the back key.
  void SetButtonEnable(bool enable);

  void Describe(Fields& fields) override;

 private:
  // --- The result
  void InitClassicMode();
  void InitLevelMode();
  void ShowWin();
  void ShowLoss();
  void SetLook(bool isWin);
  void SetProps();
  void ShowHero(bool isWin);
  void ShowLevelMode();
  void ShowLevelModeAni();
  void ShowStartEffect();
  void HideStars();
  Routine PlayStars();

  // --- The ways out
  using Departure = void (GameEndingScoreControllor::*)();
  Routine LeaveAfterOffer(Departure leave);
  void CheckAutoGift();
  void LeaveForMenu();
  void LeaveForRestart();
  void LeaveForNextLevel();
  void RestartCall();

  // The level view
  Ref<Node> goLevelMode;
  Ref<Node> LeftContent;
  Ref<Node> RightContent;
  Ref<Node> tranCharacterParent;
  Ref<Node> WinPS;
  Ref<Sprite> titleSprite;
  Ref<Node> starBGLight;
  Ref<Node> starBGGray;
  Ref<Node> barLight;
  Ref<Node> barGray;
  std::vector<Ref<Node>> transArrStarsFront;
  Ref<GlyphonTextMesh> textLevelName;
  Ref<GlyphonTextMesh> textLevelScoreCount;
  Ref<GlyphonTextMesh> textLevelCoinCount;
  std::vector<Ref<Node>> tranArrProps;
  std::vector<Ref<Sprite>> imageArrPropsIcon;
  std::vector<Ref<GlyphonTextMesh>> textPropsCount;
  Ref<Node> goLevelColorEgg;
  Ref<GlyphonTextMesh> textLevelColorEggCount;
  Ref<GlyphonTextMesh> textNextLevelBtn;

  // The endless view
  Ref<Node> goClassicMode;
  Ref<GlyphonTextMesh> textClassDistance;
  Ref<GlyphonTextMesh> textClassicCoinCount;
  Ref<GlyphonTextMesh> textClassicJewelCount;
  Ref<Node> goClassColorEgg;
  Ref<GlyphonTextMesh> textClassicColorEggCount;

  Ref<Pool> modelPool;
  Ref<Node> model;

  bool isPaidOut = false;
  int iCurLevel = 0;
  int iStarCount = 0;
  int iOldStarCount = 0;
  bool showLockTip = false;  // this win has opened the endless mode, which the menus then announce
  bool isButtonEnable = true;
};

}  // namespace brakkovar
