/*
 * Shows a share either by shrinking a mask as the bar fills or by resizing the filling itself.
 */
#include "ui/widgets/ProgressBars.h"

#include "engine/sprites/Mask.h"
#include "engine/sprites/Sprite.h"

namespace brakkovar {

BRAK_COMPONENT(ProgressBar);
BRAK_COMPONENT(ProgressBarNoMask);

void ProgressBar::Describe(Fields& fields) {
  BRAK_FIELDS(fields, width, ProgressMask);
}

void ProgressBar::SetProgress(float proportion) {
  // At 0.25 the mask keeps 136 * 0.75 = 102 units of the default width.
  ProgressMask->size.value().x = width * (1 - Clamp01(proportion));
}

void ProgressBarNoMask::Describe(Fields& fields) {
  BRAK_FIELDS(fields, changeSprite, tiledSprite, changeType, minX, maxX, minY, maxY, track, inset, progress);
}

void ProgressBarNoMask::OnCreate() {
  if (progress) SetProgress(*progress);
}

void ProgressBarNoMask::SetProgress(float value) {
  // A value set before OnCreate is thus not overwritten by the starting one.
  progress.reset();
  if (track) {
    const Vec2 inside = track->Size() - 2 * inset;
    // The shortest filling is as wide as it is high: a track of 200 x 26 with an inset of 3 leaves
    // 194 x 20, so 0.5 gives a width of 107.
    minX = inside.y;
    maxX = inside.x;
    changeSprite->SetSize(inside);
    changeSprite->GetNode().SetLocalPosition({-inside.x / 2, 0, 0});
  }
  for (const Ref<Sprite>& sprite : {changeSprite, tiledSprite}) {
    if (!sprite) continue;
    sprite->GetNode().SetActive(value > 0);
    if (value <= 0) continue;
    const Vec2 size = sprite->Size();
    sprite->SetSize(changeType == ChangeType::ChangeX ? Vec2(Lerp(minX, maxX, value), size.y)
                                                      : Vec2(size.x, Lerp(minY, maxY, value)));
  }
}

}  // namespace brakkovar
