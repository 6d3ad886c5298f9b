/*
 * Moves a projectile by its length along the road and a fixed sideways offset. StartFlight must
 * come first, as it sets the start that the range is measured from; FlyAlongRoad is then called
 * once per step until EndFlight gives the node back.
 */
#include "race/props/RoadProjectile.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "race/cars/CarMove.h"
#include "race/props/PropControl.h"
#include "race/road/RoadPathManager.h"

namespace brakkovar {

namespace {

constexpr float kAcceleration = 2;  // per step
constexpr float kTurnRate = 10;

}  // namespace

void RoadProjectile::StartFlight(float pathLen, float offset) {
  startLen = moveLen = pathLen;
  xOffset = offset;
  // Starts at the shooter's present speed and gains from there, so a shot from a fast car is fast
  // at once.
  speed = selfPropControl->carMove->speed;
  isFlying = true;
  RoadPathManager::Instance()->Place(GetNode(), pathLen, offset);
}

void RoadProjectile::FlyAlongRoad(float maxSpeed, float maxLen) {
  speed = std::min(speed + kAcceleration, maxSpeed);
  moveLen += speed * Time::kStep;

  const RoadPathManager& road = *RoadPathManager::Instance();
  Node& node = GetNode();
  node.SetPosition(road.GetPointByLen(moveLen, xOffset));
  // Looks one unit further along the same lane, and turns only part of the way there each step,
  // which smooths the bends.
  const Vec3 ahead = road.GetPointByLen(moveLen + 1, xOffset) - node.Position();
  node.SetForward(Lerp(node.Forward(), ahead, kTurnRate * Time::kStep));

  if (moveLen - startLen > maxLen) EndFlight();
}

void RoadProjectile::EndFlight() {
  isFlying = false;
  Recycle();
}

}  // namespace brakkovar
