/*
 * Supplies what road pickups share: vanishing, paying by table row and flying to a magnet.
 * UseAbsorbAnim starts FlyTo, which chases the target frame by frame and finishes by calling the
 * item's own GetItem.
 */
#include "race/items/PropsBase.h"

#include "data/tables/PropConfigData.h"
#include "engine/core/Time.h"
#include "race/control/GameData.h"

namespace brakkovar {

void PropsBase::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  BRAK_FIELDS(fields, isCanBeAbsorb);
}

void PropsBase::GetItem(Ref<PropControl> /*collector*/) {
  Vanish();
}

void PropsBase::AddValueByID() const {
  // Row 0 means no table entry, so nothing is paid.
  if (id != 0) GameData::Instance()->EarnCoins(PropConfigData::Instance().GetAddCoin(id));
}

void PropsBase::UseAbsorbAnim(Ref<Node> target, float delay) {
  if (isCanBeAbsorb) StartRoutine(FlyTo(target, delay));
}

Routine PropsBase::FlyTo(Ref<Node> target, float delay) {
  constexpr Vec3 kGoalOffset{0, 1.5F, 2};
  constexpr float kPullRate = 10;
  constexpr float kArrivalDistance = 0.8F;
  constexpr float kLongestFlight = 0.3F;

  if (delay > 0) co_await Seconds(delay);
  isUseAbsorbing = true;
  for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
    // The goal is worked out anew each frame because the target keeps moving.
    const Vec3 goal = target->Position() + kGoalOffset;
    // Each frame closes a share of the remaining gap: at 0.02 seconds a frame that is a fifth, so
    // 10 units become 8, then 6.4.
    GetNode().SetPosition(Lerp(GetNode().Position(), goal, kPullRate * Time::Delta()));
    // The time limit ends the chase even when the target is too fast to be reached.
    if (glm::distance(GetNode().Position(), goal) < kArrivalDistance || elapsed > kLongestFlight) break;
    co_await NextFrame();
  }
  isUseAbsorbing = false;
  GetItem(nullptr);
}

}  // namespace brakkovar
