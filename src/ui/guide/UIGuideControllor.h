// The tutorial overlay. A step dims the screen and shows a copy of the one button to press, with a pointing
// hand and perhaps a speech bubble. Pressing the copy closes the step and does what the real button does.
#pragma once

#include <string>

#include "data/enums/UIGuideType.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;
class Sprite;

// The side of the button on which the hand is.
enum class DirectionType { LeftUp, RightUp, LeftDown, RightDown };

class UIGuideControllor : public Dialog<UIGuideControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override {}

  void Show(UIGuideType guideType);
  void Hide(UIGuideType guideType);
  bool IsShowing(UIGuideType guideType) const;
  // A steering step whose button first flies from the middle of the screen to its place.
  void ShowAnim(UIGuideType guideType);
  Routine HideInvoke(float delayTime, UIGuideType guideType);

  void ShowBubbleTipByID(int id);
  // An `XScale` of -1 puts the bubble's tail on the other side.
  void ShowBubbleTip(std::string tipStr, Vec3 showPos, float XScale);
  void ShowHandAnim(DirectionType directionType, Node& targetTran);
  void SetUpgradeCount();

  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override;

  // Each step with a button has a group, named after the step, whose first child is the copy.
  Ref<Node> GroupOf(UIGuideType guideType) const { return GetNode().Find(EnumName(guideType)); }
  Node& CopyOf(UIGuideType guideType) const { return GroupOf(guideType)->Child(0); }

  void FillUpgradeCopy(UIGuideType guideType);
  void FillStep(UIGuideType guideType);
  Routine FlyCopyIn(UIGuideType guideType);
  void Press(UIGuideType guideType);

  void LevelInfoGuideBtnOnClick();
  void MainInterfaceUpgradeGuideBtnOnClick();
  void MainInterfaceStartGameGuideBtnOnClick();
  void CharaterDetailGuideBtnOnClick();
  void GameRebornGuideBtnOnClick();
  void GameEndingScoreNextGuideBtnOnClick();
  void GameEndingScoreCloseGuideBtnOnClick();
  void LeftRoleGuideBtnOnClick();
  void GamePlayerUILeftGuideBtnOnClick();
  void GamePlayerUIRightGuideBtnOnClick();
  void GamePlayerUIUseCurPropGuideBtnOnClick();
  void GamePlayerUIUseFlyBmobGuideBtnOnClick();
  void GamePlayerUIUseSpeedupGuideBtnOnClick();
  static void LeftRecov();
  static void RightRecov();

  Ref<Node> HandGO;  // its parent follows the button that it points at
  Ref<Node> BubbleTran;
  Ref<GlyphonTextMesh> TipText;
  Ref<Sprite> UseCurPropSprite;
  Ref<GlyphonTextMesh> RebornText;
  Ref<GlyphonTextMesh> MainInterfaceUpgradeCountText;
  Ref<GlyphonTextMesh> CharaterDetailUpgradeCountText;
  Ref<GlyphonTextMesh> useFlyBombCountText;
  Ref<GlyphonTextMesh> useSpeedUpCountText;

  Ref<Node> handTarget;
};

}  // namespace brakkovar
