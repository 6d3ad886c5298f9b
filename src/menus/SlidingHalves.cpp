/*
 * Moves the two halves of a dialog between their places on screen and outside it, either at once
 * or with a slide. Each way in or out first stops the slides under way, so the latest call wins.
 */
#include "menus/SlidingHalves.h"

#include "data/services/GlobalConst.h"
#include "data/services/QualitySetting.h"
#include "engine/tween/Tween.h"

namespace brakkovar {
namespace {

constexpr Vec3 kLeftShowPos{-185, 0, 0};
constexpr Vec3 kRightShowPos{210, 0, 0};

Tween Slide(Node& half, Vec3 position) {
  return Tween::LocalMoveTo(half, position, GlobalConst::PlayTime).Ease(Ease::OutBack);
}

}  // namespace

BRAK_COMPONENT(SlidingHalves);

void SlidingHalves::Describe(Fields& fields) {
  BRAK_FIELDS(fields, LeftContent, RightContent);
}

void SlidingHalves::PlaceOutside() {
  Stop();
  LeftContent->SetLocalPosition(GlobalConst::LeftHidePos);
  RightContent->SetLocalPosition(GlobalConst::RightHidePos);
}

void SlidingHalves::PlaceInside() {
  Stop();
  LeftContent->SetLocalPosition(kLeftShowPos);
  RightContent->SetLocalPosition(kRightShowPos);
}

// Starts from wherever the halves stand, so the full way in needs PlaceOutside first. Without the
// stop, a slide out still running would deactivate the dialog in the end.
void SlidingHalves::SlideIn() {
  Stop();
  Slide(*LeftContent, kLeftShowPos);
  Slide(*RightContent, kRightShowPos);
}

void SlidingHalves::SlideOut() {
  if (!QualitySetting::IsHighQuality()) {
    PlaceOutside();
    GetNode().SetActive(false);
    return;
  }
  Stop();
  Slide(*LeftContent, GlobalConst::LeftHidePos);
  // Both halves take the same time, so one of them is enough to report the end.
  Slide(*RightContent, GlobalConst::RightHidePos).OnComplete([this] { GetNode().SetActive(false); });
}

void SlidingHalves::Stop() {
  Tween::Kill(*LeftContent);
  Tween::Kill(*RightContent);
}

}  // namespace brakkovar
