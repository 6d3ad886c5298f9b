// The motion of every car. A car never turns freely: it has a distance along the road and a sideways
// offset, and its heading follows from those. Contacts and hit reactions are in CarMoveContacts.cpp.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brakkovar {

class AnimatorManager;
class CarParticleControl;
class MechaAnimatorManager;
class PropControl;
class RoadPathManager;

inline constexpr std::string_view kCarTag = "ItemCar";
inline constexpr int kCarLayer = 8;  // the physics layer "ItemCar"

class CarMove : public Component {
 public:
  BRAK_NESTED_ENUM(CarType, PlayerCar, OpponentCar, NormalCar);

  // The car that a collider belongs to, if it is a car's.
  static Ref<CarMove> Of(const Collider& collider);

  void SetDataById(int id);
  void StartRun();
  // Forgets the bumps and boosts of an earlier life; for a traffic car out of the pool.
  void ResetMotion();
  // Recomputes the top speed from the running boosts, and returns it.
  float SetMaxSpeed();
  // A locked change, which is a bump, cannot be steered out of.
  void ChangeOffsetTo(float offset, bool isLock);

  bool CanTurnLeft() const;
  bool CanTurnRight() const;
  bool IsInvincible() const;
  bool IsAirborne() const;  // flipping, or knocked away

  void ExplodeCar();  // off the road for good
  // Knocks this traffic car away. The player is paid for doing so.
  void KnockAway(bool byPlayer);
  void CarExplode();  // a flip
  void CarSlip();     // a spin
  void CarLighting(float skillTime);
  void CarVertigo(float skillTime);

  void Describe(Fields& fields) override;

  int carId = 0;
  bool isPlayer = false;
  CarType carType = CarType::NormalCar;
  Ref<Node> carTransform;
  Ref<PropControl> propCon;
  Ref<AnimatorManager> animManager;
  Ref<MechaAnimatorManager> mechaAnimManager;

  float startPosLen = 0;
  bool applyStartPos = false;  // puts the car at its start in the next frame
  float moveLen = 0;           // never wrapped
  float xOffset = 0;           // positive to the left
  float minXOffset = -18;
  float maxXOffset = 18;
  Vec3 curCenterMoveDir = kZero;

  float speed = 1;
  float acceleration = 0.1F;  // per step
  float maxSpeed = 30;
  float origMaxSpeed = 30;

  bool isTurnLeft = false;
  bool isTurnRight = false;
  float yMaxRotate = 0;  // the steering lean, in degrees
  bool isChangeXOffset = false;

  bool isRunning = false;
  bool isCarExplode = false;
  bool isSliping = false;
  bool isLighting = false;

  int circleCount = 1;
  bool isFinish = false;
  float runningTime = 0;

 private:
  static constexpr float kFirstTurnSpeed = 20;

  void OnStep() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  void Ground();
  void PlaceAtStart();
  void Steer();
  void Accelerate();
  void Advance();
  void UpdateHeading(Vec3 carMoveDir);
  void ChangeOffset();
  void EndOffsetChange();
  void ShowDrift();
  void HideDrift();
  void HideDriftMarks();

  void HitFromBehind(CarMove& otherCar);
  void Bump(CarMove& otherCar);
  void GiveWayTo(const CarMove& otherCar);
  void PlayCrashEffect(Vec3 offset);
  Routine WatchFlight();
  Routine Flip();
  Routine Spin();
  Routine Stun(float vertigoTime);

  bool isDebug = false;
  Ref<CarParticleControl> carParticleCon;
  Ref<RoadPathManager> roadPath;
  Vec3 prePos = kZero;

  // The drift.
  float changeAngle = 0;
  float turnSpeed = kFirstTurnSpeed;

  // The sideways change in progress.
  float targetOffset = 0;
  float targetOffsetEnd = 0;
  float changeSpeed = 0;
  bool isLefting = false;
  bool isLockChange = false;
  bool isChangeSpeedUp = false;
};

}  // namespace brakkovar
