/*
 * Runs the timed effects that props have on their own kart, from boosts and the shield to the
 * robot form and the protection after a hit. A Start method stores the time in a field and starts
 * a named routine, which switches the effect on, waits and switches it off again. The flags raised
 * on the way are shared: they decide which effect gives way to which, and the hit methods read
 * them to accept or refuse a hit. Where an effect is cut short its routine is stopped, so whoever
 * stops it must do the clearing up that the routine would have done.
 */
#include "data/tables/ModelData.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "race/anim/AnimatorManager.h"
#include "race/anim/MechaAnimatorManager.h"
#include "race/camera/CameraEffect.h"
#include "race/camera/CarCameraFollow.h"
#include "race/cars/CarMove.h"
#include "race/cars/Hero.h"
#include "race/control/CarManager.h"
#include "race/control/GameData.h"
#include "race/control/RaceRoles.h"
#include "race/control/RaceTime.h"
#include "race/effects/CarParticleControl.h"
#include "race/items/CreatePropManager.h"
#include "race/props/PropControl.h"

namespace brakkovar {

namespace {

using Sound = AudioManger::SoundName;

constexpr float kBurstSeconds = 2;

constexpr float kEnlargedScale = 1.8F;
constexpr float kGrowSeconds = 0.3F;

constexpr float kUnfoldSeconds = 0.8F;
// Longer than the waits in ClosingAttackOf, so the effect is still given time after the car is
// back: with a wait of 1.8 seconds, 1.2 of the 3 remain.
constexpr float kAttackEffectSeconds = 3;

// The protection after a hit lasts while the car recovers, and then for a stretch of race time.
constexpr float kRecoverySeconds = 0.8F;
constexpr float kInvincibleTime = 2.6F;
constexpr float kBlinkFadeSeconds = 0.3F;
// Must stay even. The fades alternate between out and in, so six of them end at full alpha, while
// an odd number would leave the kart at alpha 0.
constexpr int kBlinkFades = 6;

// The last blow before the robot turns back into a car. An empty effect means that no particles
// are played, and seconds is how long the robot form is kept after the blow starts.
struct ClosingAttack {
  std::optional<CarParticleType> effect;
  float seconds;
};

ClosingAttack ClosingAttackOf(Hero hero) {
  switch (hero) {
    case Hero::Merrin:
    case Hero::Flovan:
      return {CarParticleType::Attack, 1.8F};
    case Hero::Brusko:
      return {CarParticleType::AttackTamsel, 1.8F};
    case Hero::Pettin:
      return {CarParticleType::Attack, 1.0F};
    default:
      return {std::nullopt, 1.0F};
  }
}

// The driver, the body and the wheels, but not the shadow or the effects that ride along.
std::vector<Ref<Renderer>> FindBlinkingParts(const Node& kart, const std::string& prefabName) {
  // The kart must have a node called prefabName and another called prefabName with "che" on the
  // end, since both are used without a check.
  const Node& body = *kart.Find(prefabName + "che");
  const Ref<Renderer> paint = body.GetComponent<Renderer>();
  // The driver's renderer sits on the first child of its node. The body's may be on the node
  // itself or on its first child, so both places are tried.
  std::vector<Ref<Renderer>> parts{kart.Find(prefabName)->Child(0).GetComponent<Renderer>(),
                                   paint ? paint : body.Child(0).GetComponent<Renderer>()};
  // Wheels are known only by "lun" somewhere in the name, so a new child of the body with those
  // letters in its name would blink as well.
  for (const Ref<Node>& child : body.Children()) {
    if (child->Name().find("lun") != std::string::npos) parts.push_back(child->GetComponent<Renderer>());
  }
  return parts;
}

}  // namespace

// --- Boosts

void PropControl::StartSpeedUp(float lastTime) {
  // The time is stored before the check, so a second speed-up renews the field that the running
  // routine waits on and starts nothing new.
  speedUpTime = lastTime;
  if (isSpeedUp) return;
  // A speed-add is taken over as it is: the end of the speed-up clears up after both.
  isSpeedAdd = false;
  // The stopped routine never reaches its own EndBoost. That is fine here, because the speed-up
  // calls BeginBoost again and its EndBoost covers both.
  StopRoutine("IEStartSpeedAdd");
  StartRoutine("IEStartSpeedUp", IEStartSpeedUp());

  // This is no prop hit, so nothing protects from it.
  for (const Ref<CarMove>& rival : CarManager::Instance()->RivalsOf(*carMove)) {
    rival->CarLighting(GameData::Instance()->SpeedUpLightingVertigoTime);
  }
  CountBoost();
}

// The flag changes before BeginBoost and again before EndBoost. Both call SetMaxSpeed, which takes
// no argument, so the kart's state has to be up to date by then. The prop lock is held for the
// whole boost.
Routine PropControl::IEStartSpeedUp() {
  isSpeedUp = true;
  if (isPlayer) RaceHud::Get().SetPropLock(true);
  BeginBoost();
  co_await CountDown(speedUpTime);
  isSpeedUp = false;
  if (isPlayer) RaceHud::Get().SetPropLock(false);
  EndBoost();
}

// The weaker of the two boosts. During a speed-up or in robot form it is dropped, and the stored
// time has no effect because the next real start overwrites it.
void PropControl::StartSpeedAdd(float lastTime) {
  speedAddTime = lastTime;
  if (isSpeedAdd || isSpeedUp || isShapeShift) return;
  StartRoutine("IEStartSpeedAdd", IEStartSpeedAdd());
  CountBoost();
}

// Unlike the speed-up, this leaves the prop lock alone, so the player's props are not locked by
// it.
Routine PropControl::IEStartSpeedAdd() {
  isSpeedAdd = true;
  BeginBoost();
  co_await CountDown(speedAddTime);
  isSpeedAdd = false;
  EndBoost();
}

// Shared by both boosts. The speed is set to what SetMaxSpeed returns, so the kart jumps to its
// new top speed instead of working up to it.
void PropControl::BeginBoost() {
  PlayerHears(Sound::SpeedUp);
  if (isPlayer) {
    CarCameraFollow::Instance()->SetSpeedUp(true);
    CameraEffect::Instance()->StartEffect();
  }
  carParticleControl->PlayParticle(CarParticleType::SpeedUp);
  if (carMove->animManager) carMove->animManager->SpeedUp();
  carMove->speed = carMove->SetMaxSpeed();
}

// Calls SetMaxSpeed for the state without the boost but, unlike BeginBoost, does not copy the
// result into the speed. The caller must have cleared its flag first.
void PropControl::EndBoost() {
  carMove->SetMaxSpeed();
  if (isPlayer) {
    CarCameraFollow::Instance()->SetSpeedUp(false);
    CameraEffect::Instance()->StopEffect();
  }
  carParticleControl->StopParticle(CarParticleType::SpeedUp);
  if (carMove->animManager) carMove->animManager->SpeedUpBack();
}

// Called only where a boost routine has just been started, so a pickup that merely renews the time
// is not counted.
void PropControl::CountBoost() const {
  if (isPlayer) GameData::Instance()->SetSpeeedUpCount(GameData::Instance()->SpeeedUpCount() + 1);
}

// --- Magnet and shield

void PropControl::StartMagnet(float lastTime) {
  magnetTime = lastTime;
  // A second magnet only renews magnetTime; the running routine stays in charge of switching off.
  if (!isMagnet) StartRoutine("IEStartMagnet", IEStartMagnet());
}

Routine PropControl::IEStartMagnet() {
  isMagnet = true;
  if (magnetCheckGO) magnetCheckGO->SetActive(true);
  carParticleControl->PlayParticle(CarParticleType::Magnet);
  co_await CountDown(magnetTime);
  isMagnet = false;
  if (magnetCheckGO) magnetCheckGO->SetActive(false);
  carParticleControl->StopParticle(CarParticleType::Magnet);
}

void PropControl::StartShield(float lastTime) {
  shieldTime = lastTime;
  if (!isShield) StartRoutine("IEStartShield", IEStartShield());
}

Routine PropControl::IEStartShield() {
  isShield = true;
  carParticleControl->PlayParticle(CarParticleType::Shield);
  PlayerHears(Sound::Shield);
  // Running out and being broken both end in DropShield, so the particles and the sound are the
  // same either way.
  co_await CountDown(shieldTime);
  DropShield();
}

// A shield that a hit breaks can be replaced at once; one that runs out cannot.
void PropControl::StopShield() {
  // The countdown has to go first, or it would run on and reach DropShield a second time.
  StopRoutine("IEStartShield");
  DropShield();
  if (isPlayer) RaceHud::Get().EndShieldCooldown();
}

void PropControl::DropShield() {
  isShield = false;
  carParticleControl->StopParticle(CarParticleType::Shield);
  PlayerHears(Sound::ShieldBroken);
}

// --- The mushroom

void PropControl::StartMushroom(float lastTime) {
  mushroomTime = lastTime;
  // A repeat renews the time and goes no further, so the kart never gets a second area from it. In
  // robot form the mushroom is ignored.
  if (isMushroom || isShapeShift) return;
  StartRoutine("IEStartMushroom", IEStartMushroom());
  AttachMushroomArea(lastTime);
  PlayerHears(Sound::Mushroom);
  if (isPlayer) CarCameraFollow::Instance()->SetChangeBig(true);
}

Routine PropControl::IEStartMushroom() {
  // The shrinking at the end of an earlier mushroom runs on for 0.3 seconds after its routine is
  // over. A new one taken in that time must stop it, or the two tweens would pull the scale in
  // opposite directions.
  ResetSize();
  isMushroom = true;
  Tween::ScaleTo(GetNode(), kEnlargedScale, kGrowSeconds);
  carParticleControl->PlayParticle(CarParticleType::Mushroom, true, kBurstSeconds);
  // Sets the speed outright, whether the kart was slower or faster than origMaxSpeed.
  carMove->speed = carMove->origMaxSpeed;
  carMove->SetMaxSpeed();

  co_await CountDown(mushroomTime);
  isMushroom = false;
  if (isPlayer) CarCameraFollow::Instance()->SetChangeBig(false);
  carMove->SetMaxSpeed();
  Tween::ScaleTo(GetNode(), 1, kGrowSeconds);
}

// The tween is killed before the scale is set, since a live one would overwrite it.
void PropControl::ResetSize() {
  Tween::Kill(GetNode());
  GetNode().SetLocalScale(1);
}

// --- The robot

void PropControl::StartShapeShift(float lastTime) {
  shapeShftTime = lastTime;
  if (isShapeShift) return;
  // Stopping the routine skips its own shrinking, so the size is put back at once. The camera's
  // big setting is left on, because ShowTransformation asks for the same setting shortly after.
  if (std::exchange(isMushroom, false)) {
    StopRoutine("IEStartMushroom");
    ResetSize();
  }
  PutWeaponsAway();

  SetRobotForm(true);
  carMove->mechaAnimManager->Init();
  carMove->mechaAnimManager->Open();
  carMove->speed = carMove->origMaxSpeed;
  StartRoutine("IEWaitForPlayParticle", IEWaitForPlayParticle());
  // Runs side by side with the routine above: that one shows the burst 0.8 seconds in, while this
  // one waits out the whole robot time.
  StartRoutine("IEWaitForChangeToCar", IEWaitForChangeToCar());

  if (!isPlayer) return;
  AudioManger::Instance().PlaySoundByName(
      ModelData::Instance().GetChangeSound(GameData::Instance()->selectedModelId));
  AudioManger::Instance().StopDriftSound(Sound::Drifting);
  CreatePropManager::Instance()->InsertGruop();
}

// Swaps the two models so that just one of them is active. The flag is set first, ahead of
// SetMaxSpeed.
void PropControl::SetRobotForm(bool isRobot) {
  isShapeShift = isRobot;
  shapeShiftTrans->SetActive(isRobot);
  carTrans->SetActive(!isRobot);
  carMove->SetMaxSpeed();
  if (isPlayer) RaceHud::Get().SetPropLock(isRobot);
}

void PropControl::ShowTransformation(bool toRobot) {
  carParticleControl->PlayParticle(CarParticleType::AttackExplode, true, kBurstSeconds);
  if (!isPlayer) return;
  PlayerHears(Sound::ShapeShift);
  CarCameraFollow::Instance()->SetChangeBig(toRobot);
  CarCameraFollow::Instance()->ActiveShake();
}

Routine PropControl::IEWaitForPlayParticle() {
  co_await Seconds(kUnfoldSeconds);
  // This effect plays on until IEChangeToCar stops it.
  carParticleControl->PlayParticle(CarParticleType::ShapeSpeedUp);
  ShowTransformation(true);
}

Routine PropControl::IEWaitForChangeToCar() {
  co_await CountDown(shapeShftTime);
  ChangeToCar();
}

// The robot time being up does not end the robot form. isShapeShift stays true through the closing
// attack, so a time of 8 with a wait of 1.8 makes about 9.8 seconds in which hits are still
// refused.
void PropControl::ChangeToCar() {
  const ClosingAttack attack = ClosingAttackOf(HeroOf(carMove->carId));
  if (attack.effect) carParticleControl->PlayParticle(*attack.effect, true, kAttackEffectSeconds);
  carMove->mechaAnimManager->Attack();
  StartRoutine("IEChangeToCar", IEChangeToCar(attack.seconds));
}

Routine PropControl::IEChangeToCar(float attackSeconds) {
  co_await Seconds(attackSeconds);
  carParticleControl->StopParticle(CarParticleType::ShapeSpeedUp);
  ShowTransformation(false);
  SetRobotForm(false);
  // Called only after SetRobotForm has made the car model active again.
  if (carMove->animManager) carMove->animManager->Setting();
}

// --- After a hit

void PropControl::StartInvincible() {
  // A kart that is not active in the scene gets no protection and no blinking.
  if (!GetNode().IsActiveInScene()) return;
  RestartRoutine("IEInvincible", IEInvincible());
}

// Protection covers 0.8 seconds of recovery and then 2.6 of race time, 3.4 together if race time
// runs at the normal pace. The blinking lasts six fades of 0.3, so it stops after about 2.6 and
// the kart is still protected for the last 0.8.
Routine PropControl::IEInvincible() {
  isInvincible = true;
  co_await Seconds(kRecoverySeconds);
  Blink();
  co_await RaceSeconds(kInvincibleTime);
  isInvincible = false;
}

void PropControl::Blink() {
  if (!carTrans) return;
  const std::string prefabName = ModelData::Instance().GetPrefabName(carMove->carId);
  // Looked up on the first blink and then kept, so a change of the kart's model would need the
  // list emptied.
  if (blinkingParts.empty()) blinkingParts = FindBlinkingParts(*carTrans, prefabName);

  const std::string id = prefabName + "ChangeColorId";
  // Ends a blink that is still running, so that two tweens do not write different alphas to the
  // same materials.
  Tween::Kill(id);
  Tween::FromTo(*this, 1.0F, 0, kBlinkFadeSeconds, [this](float colorA) { ChangeColorAnim(colorA); })
      .Loops(kBlinkFades, Loop::Yoyo)
      .Id(id);
}

// The kart's paint is in its vertex colours, so white is its own look; the fade shows through to the road.
void PropControl::ChangeColorAnim(float colorA) {
  for (const Ref<Renderer>& part : blinkingParts) {
    for (const auto& material : part->OwnMaterials()) material->color = {1, 1, 1, colorA};
  }
}

void PropControl::StartInk() {
  cuttleFishTime = GameData::Instance()->CuttleFishTime;
  // Ink has no flag of its own; the running routine serves as one. More ink renews the time
  // without starting a second routine.
  if (!IsRoutineRunning("IECuttleFish")) StartRoutine("IECuttleFish", IECuttleFish());
}

Routine PropControl::IECuttleFish() {
  // Works on the HUD without asking whose kart this is, so it may be started for the player only,
  // as CuttleFishHit does.
  RaceHud::Get().ShowInk(true);
  co_await CountDown(cuttleFishTime);
  RaceHud::Get().ShowInk(false);
}

}  // namespace brakkovar
