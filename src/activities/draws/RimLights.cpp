/*
 * Sets lights in a ring and, while enabled, moves every light to its neighbour's place at each
 * step, so that the alternating colours travel round. The code that turns the wheel sets the pace;
 * the routine reads it after each wait, so a change shows from the next step on.
 */
#include "activities/draws/RimLights.h"

#include "engine/scene/Prefab.h"
#include "engine/sprites/Sprite.h"

namespace brakkovar {
namespace {

constexpr int flashPointCount = 30;
constexpr float circleRadius = 182;
constexpr Vec3 centerPos{0, 5, 0};

// Seconds from one step to the next, and how much a step changes that.
constexpr float kIdleWait = 0.6F;
constexpr float kShortWait = 0.09F;
constexpr float kSpeedUp = 0.065F;
constexpr float kSlowDown = 0.035F;

}  // namespace

BRAK_COMPONENT(RimLights);

void RimLights::AddLights() {
  for (int i = 0; i < flashPointCount; ++i) {
    Node& light = Instantiate("UIScene/FlashPoint", GetNode());
    light.SetName(fmt::format("FlashPoint{}", i));
    const Quat around = AngleAxis(360.0F * static_cast<float>(i) / flashPointCount, kForward);
    light.SetLocalPosition(centerPos + around * kRight * circleRadius);
    light.GetComponent<Sprite>()->SetSprite(i % 2 == 1 ? "turnplate_light_yellow" : "turnplate_light_pink");
  }
}

Routine RimLights::Chase() {
  for (float ShowFlashPointTime = kIdleWait;; ShowFlashPointTime = NextWait(ShowFlashPointTime)) {
    MoveOn();
    co_await Seconds(ShowFlashPointTime);
  }
}

void RimLights::MoveOn() const {
  const std::vector<Ref<Node>> lights = GetNode().Children();
  if (lights.empty()) return;
  // Kept aside, as the loop overwrites the first light's place at once.
  const Vec3 first = lights.front()->LocalPosition();
  for (std::size_t i = 1; i < lights.size(); ++i) lights[i - 1]->SetLocalPosition(lights[i]->LocalPosition());
  lights.back()->SetLocalPosition(first);
}

float RimLights::NextWait(float wait) const {
  // From 0.6 the wait falls by 0.065 eight times and settles at 0.08, the first value not above
  // 0.09.
  if (pace == Pace::SpeedingUp) return wait > kShortWait ? wait - kSpeedUp : wait;
  // From 0.08 it takes 15 steps to climb to 0.605.
  if (pace == Pace::SlowingDown) return wait < kIdleWait ? wait + kSlowDown : wait;
  return kIdleWait;
}

}  // namespace brakkovar
