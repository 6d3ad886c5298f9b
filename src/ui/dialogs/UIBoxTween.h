// A dialog's way in and out: a slide from beyond an edge, or a stretch from nothing. Below the high quality
// tier the dialog is placed at once.
#pragma once

#include "data/services/GlobalConst.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brakkovar {

class UIBoxTween : public Component {
 public:
  BRAK_NESTED_ENUM(ShowMode, LeftToRight, RightToLeft, TopToBottom, BottomToTop, Enlarge, HorizontalEnlarge,
                   VerticalEnlarge);
  BRAK_NESTED_ENUM(HideMode, LeftToRight, RightToLeft, TopToBottom, BottomToTop, Shrink, HorizontalShrink,
                   VerticalShrink);

  void ShowUIBoxTween();
  // Starts from wherever the dialog is, and ends by deactivating it.
  void HideUIBoxTween();

  void Describe(Fields& fields) override;

 private:
  void MoveShow(Vec3 start);
  void ScaleShow(Vec3 start);
  void MoveHide(Vec3 hidePos);
  void ScaleHide(Vec3 hideScale);
  void HideCallBack() { GetNode().SetActive(false); }

  void Place(Vec3 position, Vec3 scale);
  void PlayAsShow(const Tween& tween);
  void PlayAsHide(const Tween& tween);
  void KillTweens();

  bool TweenEnabled = true;
  ShowMode ShowTweenMode = ShowMode::LeftToRight;
  Ease ShowEaseType = Ease::OutBack;
  float ShowDuration = 0.3F;
  HideMode HideTweenMode = HideMode::LeftToRight;
  Ease HideEasyType = Ease::InBack;
  float HideDuration = 0.3F;

  Vec3 ShowPos = GlobalConst::ShowPos;
  Vec3 LeftHidePos = GlobalConst::LeftHidePos;
  Vec3 RightHidePos = GlobalConst::RightHidePos;
  Vec3 TopHidePos = GlobalConst::TopHidePos;
  Vec3 BottomHidePos = GlobalConst::BottomHidePos;
  Vec3 ShowScale = kOne;
  Vec3 HideScale = kZero;
  Vec3 HorizontalHideScale = kUp;
  Vec3 VerticalHideScale = kRight;
};

}  // namespace brakkovar
