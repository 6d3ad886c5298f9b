/*
 * Flies a mine up above a car, moves it ahead along the road and drops it there. Launch sets the
 * start and the ceiling, and OnStep drives both halves of the flight until the mine reaches the
 * road. Explode then hits the racers in reach, throws the traffic and recycles the mine.
 */
#include "race/props/MineBehaviour.h"

#include "engine/core/Time.h"
#include "race/camera/CarCameraFollow.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerCarControl.h"
#include "race/control/RaceTime.h"
#include "race/effects/SceneParticleController.h"
#include "race/props/PropControl.h"
#include "race/road/RoadPathManager.h"

namespace brakkovar {

namespace {

constexpr float kUpSpeed = 100;
constexpr float kClimb = 50;
// The top of the flight is not shown, since the mine jumps ahead there.
constexpr float kHiddenClimb = 15;
constexpr float kLandingDistance = 50;
constexpr float kEffectRadius = 20;
constexpr float kBlastHeight = 1.5F;
constexpr float kShakeLead = 45;
constexpr float kShakeDistance = 50;

}  // namespace

BRAK_COMPONENT(MineBehaviour);

void MineBehaviour::Launch(float pathLen, float offset, CarMove& followed) {
  xOffset = offset;
  targetCarMove = followed;
  isFlying = isFlyingUp = true;
  // The ceiling is fixed at launch. With the car at height 10 the mine turns at 60, and its model
  // is hidden from 45 upward.
  maxHeight = followed.GetNode().Position().y + kClimb;
  RoadPathManager::Instance()->Place(GetNode(), pathLen, offset);
  ShowModel(true);
}

void MineBehaviour::OnStep() {
  // Movement is added step by step, so skipping steps in a pause freezes the flight where it is.
  if (!isFlying || IsRacePaused()) return;
  // The mine keeps pace with the followed car in both halves. On the way down it aims 50 further
  // along, and that point still moves with the car.
  const float moveLen = targetCarMove->moveLen + (isFlyingUp ? 0 : kLandingDistance);
  const Vec3 road = RoadPathManager::Instance()->GetPointByLen(moveLen, xOffset);
  const float height = GetNode().Position().y + (isFlyingUp ? kUpSpeed : -kUpSpeed) * Time::kStep;
  // The road gives only the horizontal place; the height comes from the mine's own climb or fall.
  GetNode().SetPosition({road.x, height, road.z});
  ShowModel(height < maxHeight - kHiddenClimb);

  // Landing counts only on the way down, since the mine may start at road level.
  if (!isFlyingUp && height <= road.y) Explode(road.y);
  // The turn takes effect on the next step, which is also when the mine jumps ahead.
  if (height >= maxHeight) isFlyingUp = false;
}

void MineBehaviour::ShowModel(bool shown) {
  for (const Ref<Node>& child : GetNode().Children()) child->SetActive(shown);
}

// The blast spares nobody, not even the owner.
void MineBehaviour::Explode(float roadHeight) {
  isFlying = false;
  // The last step can end below the road, so the mine's own height is taken out. With the road at
  // 10 and the mine at 9, the argument is 2.5 and the effect appears at 11.5.
  PlayEffectAbove(kBombEffect, roadHeight + kBlastHeight - GetNode().Position().y);
  if (ShakesCamera()) CarCameraFollow::Instance()->ActiveShake();
  for (const Ref<CarMove>& car : CarsWithin(kEffectRadius)) {
    // Racers are told apart from traffic by their PropControl.
    if (car->propCon) {
      car->propCon->MineHit();
      selfPropControl->ShowHitTip(PropType::Mine);
    } else {
      Throw(*car);
    }
  }
  selfPropControl->PlayerHears(AudioManger::SoundName::MissileExplode);
  Recycle();
}

// The camera shakes if the player is level with the owner or less than 45 ahead, and the mine is
// within 50 of the owner. When the player owns the mine the lead is 0, so the distance alone
// decides.
bool MineBehaviour::ShakesCamera() const {
  const CarMove& owner = *selfPropControl->carMove;
  const float playerLead = PlayerCarControl::Instance()->carMove->moveLen - owner.moveLen;
  return playerLead >= 0 && playerLead < kShakeLead &&
         glm::distance(GetNode().Position(), owner.GetNode().Position()) < kShakeDistance;
}

}  // namespace brakkovar
