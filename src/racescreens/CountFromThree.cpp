/*
 * Steps a label through 3, 2 and 1, then calls `ended` once the third wait is over, 4.5 seconds
 * in.
 */
#include "racescreens/CountFromThree.h"

#include "data/services/AudioManger.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr int kFirstCount = 3;
constexpr float kStepSeconds = 1.5F;
constexpr float kSettleSeconds = 0.8F;

}  // namespace

Routine CountFromThree(Ref<GlyphonTextMesh> number, CountLook look, std::function<void()> ended) {
  for (int iCount = kFirstCount; iCount > 0; --iCount) {
    number->SetText(iCount);
    number->GetNode().SetLocalScale(look.startScale);
    // Frees the shared id first, so that a tween still running under it cannot go on scaling the
    // label against the new one.
    Tween::Kill(look.tweenId);
    Tween::ScaleTo(number->GetNode(), look.restScale, kSettleSeconds).Ease(Ease::OutBack).Id(look.tweenId);
    AudioManger::Instance().PlaySound(AudioManger::SoundName::CountDown);
    co_await Seconds(kStepSeconds);
  }
  ended();
}

}  // namespace brakkovar
