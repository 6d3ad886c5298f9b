/*
 * Builds one tween sequence that turns the hammer about the forward axis: two knocks, a wind-up
 * and a strike, then the breaking sound. The wind-up takes whatever time the other moves leave, so
 * the whole lasts kSeconds, which a caller can wait for.
 */
#include "activities/draws/HammerSwing.h"

#include "data/services/AudioManger.h"
#include "engine/tween/Tween.h"
#include "ui/Sounds.h"

namespace brakkovar {
namespace {

// Angles of the hammer.
constexpr float kRaised = -15;
constexpr float kWoundUp = -65;
constexpr float kOnEgg = 18;

constexpr int kKnocks = 2;
constexpr float kKnockSeconds = 0.15F;  // down, and as long up
constexpr float kStrikeSeconds = 0.15F;
// 1.3 - 2 * 2 * 0.15 - 0.15 leaves 0.55 seconds.
constexpr float kWindUpSeconds = HammerSwing::kSeconds - 2 * kKnocks * kKnockSeconds - kStrikeSeconds;

constexpr float kWobbleSeconds = 0.25F;
constexpr Vec3 kWobble{5, 2, 0};
constexpr int kWobblesPerSecond = 24;

}  // namespace

BRAK_COMPONENT(HammerSwing);

void HammerSwing::Describe(Fields& fields) {
  BRAK_FIELDS(fields, egg);
}

void HammerSwing::Play() {
  Node& hammer = GetNode();
  const auto swing = [&](float angle, float seconds) {
    return Tween::LocalRotateTo(hammer, kForward * angle, seconds);
  };

  // Each play starts from the raised pose, as the last one ended on the egg.
  hammer.SetLocalRotation(AngleAxis(kRaised, kForward));
  const Tween moves = Tween::Sequence(hammer);
  for (int i = 0; i < kKnocks; ++i) {
    moves.Append(swing(kOnEgg, kKnockSeconds).Ease(Ease::InQuad)).Call([this] { Knock(); });
    moves.Append(swing(kRaised, kKnockSeconds));
  }
  moves.Append(swing(kWoundUp, kWindUpSeconds)).Append(swing(kOnEgg, kStrikeSeconds).Ease(Ease::InQuad));
  moves.Call([] { AudioManger::Instance().PlaySound(AudioManger::SoundName::ShieldBroken); });
}

void HammerSwing::Knock() const {
  PlayClickSound();
  Tween::ShakePosition(*egg, kWobbleSeconds, kWobble, kWobblesPerSecond);
}

}  // namespace brakkovar
