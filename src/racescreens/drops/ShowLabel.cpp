/*
 * Plays an announcement as a single sequence of 0.4 + 0.8 + 0.4 = 1.6 seconds, and returns the
 * label to its pool at the end.
 */
#include "racescreens/drops/ShowLabel.h"

#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "racescreens/drops/DropItemManage.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr Vec3 kOffScreen{600, 0, 0};
constexpr float kSlideSeconds = 0.4F;
constexpr float kRestSeconds = 0.8F;

}  // namespace

BRAK_COMPONENT(ShowLabel);

void ShowLabel::Describe(Fields& fields) {
  BRAK_FIELDS(fields, coutText, iconSprite);
}

void ShowLabel::Show(std::string text, std::string_view picture) {
  Node& label = GetNode();
  label.SetActive(true);
  coutText->SetText(std::move(text));
  iconSprite->SetSprite(picture);
  // Starts at x = -600, the mirror image of the exit. It must be set for each showing, as a reused
  // label ended its last run at 600, on the other side.
  label.SetPosition(-kOffScreen);
  Tween::Sequence(*this)
      .Append(Tween::MoveTo(label, kZero, kSlideSeconds).Ease(Ease::OutBounce))
      .Wait(kRestSeconds)
      .Append(Tween::MoveTo(label, kOffScreen, kSlideSeconds).Ease(Ease::InBounce))
      .OnComplete([this] { Recycle(); });
}

void ShowLabel::Recycle() {
  DropItemManage::Instance()->Recycle(GetNode());
}

}  // namespace brakkovar
