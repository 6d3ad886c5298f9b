// The race camera: half an orbit around the player's car before the start, then the chase.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class CarMove;

class CarCameraFollow : public Component, public SceneInstance<CarCameraFollow> {
 public:
  // The orbit ends by opening the start countdown.
  void ShowStartAnim();

  // A looser follow while the car is boosted, and a wider view while it is big.
  void SetSpeedUp(bool isSpeedUp);
  void SetChangeBig(bool isChangeBig);
  void ActiveShake(float time = 0.5F, float value = 1);

  void SetSpeedUpEffect(bool isShow) { SpeedUpEffectGO->SetActive(isShow); }
  void SetLightingEffect(bool isShow) { LightingEffectGO->SetActive(isShow); }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { PublishInstance(); }
  void OnStart() override;
  void OnStep() override;

  void Orbit();
  void PlaceOnOrbit();
  float GetPositionX(float degrees) const;
  float GetPositionZ(float degrees) const;
  void Chase();
  void SetupStartPos();
  Vec3 ChasePosition(Vec3 direction) const;
  Quat ChaseRotation(Vec3 direction) const;
  Routine IEStartAnim();
  Routine ShakeCamera(float shakeTime);

  float angle = 20;
  float distance = -10;
  float height = 8.5F;
  float followSpeed = 20;
  float bigFieldOfView =
      80;  // an enlarged kart grows toward the camera, and its tail must stay in the picture
  float normalFieldOfView = 0;
  Ref<Node> SpeedUpEffectGO;
  Ref<Node> LightingEffectGO;

  Ref<CarMove> carMove;
  bool isStartRun = false;
  bool shakeFlag = false;
  float shakeValue = 0;

  bool isStartAnim = false;
  Vec3 center = kZero;
  float r = 0;
  float startAngle = 0;
  float turnAngle = 0;
};

}  // namespace brakkovar
