/*
 * Slides a short notice in from the left and back out, or places it at once when quality is not
 * high. InitData picks the text and belongs before Show.
 */
#include "menus/LockTipControllor.h"

#include "data/services/GlobalConst.h"
#include "data/services/QualitySetting.h"
#include "engine/tween/Tween.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr const char* tipStr1 = "Turn off on the seventh，\nabout you come to war！";
constexpr const char* tipStr2 = "Has been opened，\nimmediately challenge！";

}  // namespace

BRAK_COMPONENT(LockTipControllor);

void LockTipControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, tipText);
}

void LockTipControllor::InitData(LockTipType tip) {
  if (tip == LockTipType::LockTip) tipText->SetText(tipStr1);
  if (tip == LockTipType::UnlockTip) tipText->SetText(tipStr2);
}

void LockTipControllor::Show() {
  UIBoxBase::Show();
  GetNode().SetLocalPosition(GlobalConst::LeftHidePos);
  SlideTo(ShowPosV2(), [] {});
}

void LockTipControllor::Hide() {
  SlideTo(GlobalConst::LeftHidePos, [this] { GetNode().SetActive(false); });
  Dialog::Hide();
}

void LockTipControllor::Back() {
  PlayClickSound();
  Hide();
}

void LockTipControllor::SlideTo(Vec3 position, std::function<void()> arrived) {
  // Stops a slide still under way. Without this, the end of an earlier Hide could deactivate the
  // node after it was shown again.
  Tween::Kill(GetNode());
  if (QualitySetting::IsHighQuality()) {
    Tween::LocalMoveTo(GetNode(), position, GlobalConst::PlayTime).Ease(Ease::OutBack).OnComplete(arrived);
  } else {
    GetNode().SetLocalPosition(position);
    // Called without a check, and an empty std::function would throw, so Show passes a lambda that
    // does nothing.
    arrived();
  }
}

}  // namespace brakkovar
