/*
 * Plays a dialog's entry and exit as a position or scale tween on its own node. Showing and hiding
 * both stop what is running first, then pick a start or an end from the configured mode. An entry
 * ends at ShowPos and ShowScale; an exit ends in HideCallBack, which deactivates the node whether
 * or not it was animated.
 */
#include "ui/dialogs/UIBoxTween.h"

#include "data/services/QualitySetting.h"

namespace brakkovar {

BRAK_COMPONENT(UIBoxTween);

void UIBoxTween::Describe(Fields& fields) {
  BRAK_FIELDS(fields, TweenEnabled, ShowTweenMode, ShowEaseType, ShowDuration, HideTweenMode, HideEasyType,
              HideDuration, ShowPos, LeftHidePos, RightHidePos, TopHidePos, BottomHidePos, ShowScale,
              HideScale, HorizontalHideScale, VerticalHideScale);
}

void UIBoxTween::ShowUIBoxTween() {
  KillTweens();
  // Position and scale are both set, since an earlier exit may have left the node off its place or
  // shrunk.
  if (!TweenEnabled || !QualitySetting::IsHighQuality()) return Place(ShowPos, ShowScale);
  switch (ShowTweenMode) {
    case ShowMode::LeftToRight:
      return MoveShow(LeftHidePos);
    case ShowMode::RightToLeft:
      return MoveShow(RightHidePos);
    case ShowMode::TopToBottom:
      return MoveShow(TopHidePos);
    case ShowMode::BottomToTop:
      return MoveShow(BottomHidePos);
    case ShowMode::Enlarge:
      return ScaleShow(HideScale);
    case ShowMode::HorizontalEnlarge:
      return ScaleShow(HorizontalHideScale);
    case ShowMode::VerticalEnlarge:
      return ScaleShow(VerticalHideScale);
  }
}

void UIBoxTween::HideUIBoxTween() {
  KillTweens();
  // Quality is checked later, in MoveHide and ScaleHide, which still apply the end pose when they
  // skip the tween.
  if (!TweenEnabled) return HideCallBack();
  switch (HideTweenMode) {
    // A mode names the direction of travel, so an exit LeftToRight ends at RightHidePos, while an
    // entry of that name starts at LeftHidePos.
    case HideMode::LeftToRight:
      return MoveHide(RightHidePos);
    case HideMode::RightToLeft:
      return MoveHide(LeftHidePos);
    case HideMode::TopToBottom:
      return MoveHide(BottomHidePos);
    case HideMode::BottomToTop:
      return MoveHide(TopHidePos);
    case HideMode::Shrink:
      return ScaleHide(HideScale);
    case HideMode::HorizontalShrink:
      return ScaleHide(HorizontalHideScale);
    case HideMode::VerticalShrink:
      return ScaleHide(VerticalHideScale);
  }
}

void UIBoxTween::MoveShow(Vec3 start) {
  Place(start, ShowScale);
  PlayAsShow(Tween::LocalMoveTo(GetNode(), ShowPos, ShowDuration));
}

void UIBoxTween::ScaleShow(Vec3 start) {
  Place(ShowPos, start);
  PlayAsShow(Tween::ScaleTo(GetNode(), ShowScale, ShowDuration));
}

void UIBoxTween::MoveHide(Vec3 hidePos) {
  if (QualitySetting::IsHighQuality()) {
    return PlayAsHide(Tween::LocalMoveTo(GetNode(), hidePos, HideDuration));
  }
  GetNode().SetLocalPosition(hidePos);
  HideCallBack();
}

void UIBoxTween::ScaleHide(Vec3 hideScale) {
  if (QualitySetting::IsHighQuality()) return PlayAsHide(Tween::ScaleTo(GetNode(), hideScale, HideDuration));
  GetNode().SetLocalScale(hideScale);
  HideCallBack();
}

void UIBoxTween::Place(Vec3 position, Vec3 scale) {
  GetNode().SetLocalPosition(position);
  GetNode().SetLocalScale(scale);
}

void UIBoxTween::PlayAsShow(const Tween& tween) {
  tween.Ease(ShowEaseType).Id("Show" + GetNode().Name());
}

void UIBoxTween::PlayAsHide(const Tween& tween) {
  // KillTweens rebuilds this id from the node's name, so renaming the node during a tween would
  // put it out of reach.
  tween.Ease(HideEasyType).Id("Hide" + GetNode().Name()).OnComplete([this] { HideCallBack(); });
}

void UIBoxTween::KillTweens() {
  Tween::Kill("Show" + GetNode().Name());
  Tween::Kill("Hide" + GetNode().Name());
}

}  // namespace brakkovar
