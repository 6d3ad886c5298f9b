// A racing car's prop slot and everything that props do to it or from it. The timed effects are in
// PropControlEffects.cpp, the hits in PropControlHits.cpp and the weapons in PropControlWeapons.cpp.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/enums/PropType.h"
#include "data/services/AudioManger.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class CarMove;
class CarParticleControl;
class Renderer;

class PropControl : public Component {
 public:
  void Init();

  // Replaces whatever was held. An opponent uses it by itself after a short while.
  void GetProp(int propId);
  void UseCurProp();
  void UsePropByType(PropType propType);

  // Starting an effect that is running only sets its time again.
  void StartSpeedUp(float lastTime);
  void StartSpeedAdd(float lastTime);
  void StartMagnet(float lastTime);
  void StartShield(float lastTime);
  void StopShield();
  void StartMushroom(float lastTime);
  void StartShapeShift(float lastTime);
  void ChangeToCar();
  void StartInvincible();

  void StartGreenTurtleShell();
  void StartRedTurtleShell();
  void StartMissile(int missileCount);
  void StartFlyBomb(int bombCount);
  void StartMine();
  void StartFireBall(float lastTime);
  void StartGloves();
  void StartBananaPeel();
  void StartCuttleFish();
  void StartLighting();

  // Hard hits stop the car and then protect it for a while.
  void MissileHit();
  void FlyBombHit();
  void TurtleShellHit();
  void MineHit();
  void MushroomHit();
  void GlovesHit();
  void SlipHit();
  void LightingHit();
  // Soft hits only hinder it.
  void FireBallHit();
  void CuttleFishHit();

  // Only the player's car makes sounds and shows tips.
  void PlayerHears(AudioManger::SoundName sound) const;
  void ShowHitTip(PropType prop) const;
  void ShowBeHitTip(PropType prop) const;

  void Describe(Fields& fields) override;

  bool isPlayer = false;
  Ref<CarMove> carMove;
  Ref<CarParticleControl> carParticleControl;
  Ref<Node> carTrans;         // the kart with its driver
  Ref<Node> shapeShiftTrans;  // the robot
  int curHavePropId = 0;      // a PropType, or 0

  bool isSpeedUp = false;
  bool isSpeedAdd = false;
  bool isMagnet = false;
  bool isShield = false;
  bool isMushroom = false;
  bool isShapeShift = false;
  bool isInvincible = false;
  bool isFireBall = false;
  bool isGlove = false;

 private:
  void OnTriggerEnter(Collider& other) override;
  void Dispatch(PropType propType);
  Routine IEAutoUseProp();

  void BeginBoost();
  void EndBoost();
  void CountBoost() const;
  void DropShield();
  void ResetSize();
  void SetRobotForm(bool isRobot);
  void ShowTransformation(bool toRobot);
  void StartInk();
  void Blink();
  void ChangeColorAnim(float colorA);
  Routine IEStartSpeedUp();
  Routine IEStartSpeedAdd();
  Routine IEStartMagnet();
  Routine IEStartShield();
  Routine IEStartMushroom();
  Routine IEWaitForPlayParticle();
  Routine IEWaitForChangeToCar();
  Routine IEChangeToCar(float attackSeconds);
  Routine IEInvincible();
  Routine IECuttleFish();

  bool TakesSoftHit();
  bool TakesHardHit();
  void CountHit(std::optional<PropType> tip, std::optional<AudioManger::SoundName> sound = {}) const;
  void EndHardHit(std::optional<PropType> tip, std::optional<AudioManger::SoundName> sound = {});

  template <class Behaviour>
  Behaviour& Spawn(std::string_view asset, Ref<Node> parent = {});
  template <class Behaviour>
  Behaviour& Attach(std::string_view asset, Vec3 localPosition);
  void LaunchShell(std::string_view asset, float offset);
  void AttachMushroomArea(float lastTime);
  void PutWeaponsAway();
  Routine IEStartMissile(int missileCount);
  Routine IEStartFlyBomb(int bombCount);
  Routine IEStartLighting();

  Ref<Node> magnetCheckGO;
  std::vector<Ref<Renderer>> blinkingParts;

  // Seconds of race time left.
  float speedUpTime = 0;
  float speedAddTime = 0;
  float magnetTime = 0;
  float shieldTime = 0;
  float mushroomTime = 0;
  float shapeShftTime = 0;
  float cuttleFishTime = 0;
};

}  // namespace brakkovar
