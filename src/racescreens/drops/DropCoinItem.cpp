/*
 * Moves a pooled coin in two legs, a hop and a flight to the coin counter, and hands it back to
 * the pool when it arrives. The three ways to start it differ in hop, timing and target, and all
 * end in Fly, which joins the legs into one sequence.
 */
#include "racescreens/drops/DropCoinItem.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "racescreens/drops/DropItemManage.h"
#include "ui/layout/UIResAdjust.h"

namespace brakkovar {
namespace {

constexpr Vec3 kCounterIcon{186, 213, 0};
constexpr Vec3 kCounterFigures{258, 218, 0};

// Seconds for each leg: a picked-up coin takes 0.6 + 0.6 = 1.2 in all.
struct Timing {
  float hop;
  float flight;
};

constexpr Timing kPickedUp{0.6F, 0.6F};
constexpr Timing kThrown{0.4F, 0.5F};
constexpr Timing kExploded{0.3F, 0.6F};
constexpr float kShortestHop = 40;
constexpr float kLongestHop = 80;

// The counter keeps to the screen's upper right corner.
Tween FlightTo(Node& coin, Vec3 target, float seconds) {
  return Tween::MoveTo(coin, UIResAdjust::Adjust(target, 1, 1), seconds);
}

// Each axis is drawn on its own. Bounds of 40 and 80 send the coin up and to the right; -range and
// range scatter it over a square.
Vec3 RandomHop(float min, float max) {
  return {Random::Range(min, max), Random::Range(min, max), 0};
}

}  // namespace

BRAK_COMPONENT(DropCoinItem);

void DropCoinItem::ShowOneAndMoveToBar() {
  Fly(RandomHop(kShortestHop, kLongestHop), kPickedUp.hop,
      FlightTo(GetNode(), kCounterIcon, kPickedUp.flight));
}

void DropCoinItem::Show(Vec3 offsetPos) {
  GetNode().SetActive(true);
  Fly(offsetPos, kThrown.hop, FlightTo(GetNode(), kCounterIcon, kThrown.flight));
}

void DropCoinItem::ShowExplode(float range) {
  Fly(RandomHop(-range, range), kExploded.hop,
      FlightTo(GetNode(), kCounterFigures, kExploded.flight).Ease(Ease::OutExpo));
}

// The hop is added to the position at the time of the call, so the coin must already stand at its
// start.
void DropCoinItem::Fly(Vec3 hop, float hopSeconds, const Tween& toCounter) {
  Tween::Sequence(*this)
      .Append(Tween::MoveTo(GetNode(), GetNode().Position() + hop, hopSeconds).Ease(Ease::OutExpo))
      .Append(toCounter)
      .OnComplete([this] { Recycle(); });
}

void DropCoinItem::Recycle() {
  DropItemManage::Instance()->Recycle(GetNode());
}

}  // namespace brakkovar
