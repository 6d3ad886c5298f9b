/*
 * Fires, drops and attaches this kart's weapons. Spawn takes a node from the pool and tells its
 * behaviour who owns it, and a Launch or Show call then sets it going. Projectiles start from the
 * car's length along the road and its sideways offset, while attached weapons become children of
 * the kart. Salvos and the lightning run as routines, and strikes without a projectile call the
 * hit methods of the rivals, which decide for themselves whether they are hurt.
 */
#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "race/camera/CarCameraFollow.h"
#include "race/cars/CarMove.h"
#include "race/control/CarManager.h"
#include "race/control/GameData.h"
#include "race/control/RaceTime.h"
#include "race/items/CreatePropManager.h"
#include "race/items/ItemBase.h"
#include "race/props/BananaBehaviour.h"
#include "race/props/FireBallBehaviour.h"
#include "race/props/FlyBmobBehaviour.h"
#include "race/props/GlovesBehaviour.h"
#include "race/props/LightingBehaviour.h"
#include "race/props/MineBehaviour.h"
#include "race/props/MissileBehaviour.h"
#include "race/props/MushroomBehaviour.h"
#include "race/props/PropControl.h"
#include "race/props/TurtleShellBehaviour.h"
#include "race/road/RoadPathManager.h"

namespace brakkovar {

namespace {

using Sound = AudioManger::SoundName;

// Serves both as the asset to spawn and as the name to find the weapon by on the kart, so the
// spawned node must carry the same name.
constexpr std::string_view kFireBallRing = "FireBallBehaviour";
constexpr std::string_view kGloves = "GlovesBehaviour";

constexpr float kMuzzleDistance = 5;
constexpr float kShellSpeedFactor = 2.6F;
constexpr int kRedShellCount = 3;
constexpr float kRedShellGap = 6;
constexpr float kSalvoGapSeconds = 0.5F;

constexpr int kFlyBombWaves = 10;
constexpr float kFlyBombMountOffset = 6;
constexpr float kFlyBombReach = 100;
constexpr float kFlyBombSpacing = 30;
constexpr float kFlyBombScatter = 10;

constexpr float kLightningStageSeconds = 0.5F;

}  // namespace

// The asset must have the Behaviour on its node, since the result is used unchecked. Init comes
// before the caller's Launch because a flight reads the owner, for instance to take over its
// speed.
template <class Behaviour>
Behaviour& PropControl::Spawn(std::string_view asset, Ref<Node> parent) {
  const Ref<Node> node = parent ? ItemPool().Spawn(asset, *parent) : ItemPool().Spawn(asset);
  Behaviour& behaviour = *node->GetComponent<Behaviour>();
  behaviour.Init(*this);
  return behaviour;
}

// Position and rotation are both set, as a node from the pool may still have those of its last
// use.
template <class Behaviour>
Behaviour& PropControl::Attach(std::string_view asset, Vec3 localPosition) {
  auto& behaviour = Spawn<Behaviour>(asset, GetNode());
  behaviour.GetNode().SetLocalPosition(localPosition);
  behaviour.GetNode().SetLocalRotation(kNoRotation);
  return behaviour;
}

// --- Projectiles

void PropControl::LaunchShell(std::string_view asset, float offset) {
  Spawn<TurtleShellBehaviour>(asset).Launch(carMove->moveLen + kMuzzleDistance, offset,
                                            carMove->maxSpeed * kShellSpeedFactor);
}

void PropControl::StartGreenTurtleShell() {
  LaunchShell("GreenTurtleShellBehaviour", carMove->xOffset);
  PlayerHears(Sound::ShellShoot);
}

void PropControl::StartRedTurtleShell() {
  // The row is centred on the car, but near an edge it moves over so that it stays on the road.
  constexpr float kRowWidth = kRedShellGap * (kRedShellCount - 1);
  const float own = carMove->xOffset;
  // The row is 12 wide. A car at 0 fires at -6, 0 and 6; one at 14 fires at 2, 8 and 14; one at
  // -14 fires at -14, -8 and -2. In all three cases one shell leaves in the car's own lane.
  const float first = own < -kRowWidth ? own : own > kRowWidth ? own - kRowWidth : own - kRedShellGap;
  for (int i = 0; i < kRedShellCount; ++i) {
    LaunchShell("RedTurtleShellBehaviour", first + kRedShellGap * static_cast<float>(i));
  }
  PlayerHears(Sound::ShellShoot);
}

void PropControl::StartMissile(int missileCount) {
  StartRoutine("IEStartMissile", IEStartMissile(missileCount));
}

Routine PropControl::IEStartMissile(int missileCount) {
  std::vector<Ref<CarMove>> targets = CarManager::Instance()->GetPreCarList(*carMove, missileCount);
  // Fills the list up with empty targets when too few cars are ahead, so the full number is still
  // fired. With three missiles and one car ahead, the first has a target and the other two have
  // none.
  targets.resize(static_cast<std::size_t>(missileCount));
  for (const Ref<CarMove>& target : targets) {
    // The targets were picked when the salvo began, but the starting place is read anew for each
    // missile, so the salvo moves along with the car.
    Spawn<MissileBehaviour>("MissileBehaviour")
        .Launch(carMove->moveLen + kMuzzleDistance, carMove->xOffset, target, carMove->xOffset);
    PlayerHears(Sound::Shooting);
    co_await WhilePaused();
    co_await Seconds(kSalvoGapSeconds);
  }
}

void PropControl::StartFlyBomb(int bombCount) {
  StartRoutine("IEStartFlyBomb", IEStartFlyBomb(bombCount));
  CreatePropManager::Instance()->InsertGruop();
}

Routine PropControl::IEStartFlyBomb(int bombCount) {
  const Node& car = GetNode();
  for (int wave = 0; wave < kFlyBombWaves; ++wave) {
    for (int bomb = 1; bomb < bombCount; ++bomb) {
      // Six units above the car and six behind it.
      const Vec3 start = car.Position() + (car.Up() - car.Forward()) * kFlyBombMountOffset;
      // Bomb 1 aims 130 past the car and bomb 2 aims 160, each up to 10 to either side. The car's
      // place is read again for every wave, so the carpet moves forward with it.
      const float aim = carMove->moveLen + kFlyBombReach + kFlyBombSpacing * static_cast<float>(bomb);
      const Vec3 end =
          RoadPathManager::Instance()->GetPointByLen(aim, Random::Range(-kFlyBombScatter, kFlyBombScatter));
      Spawn<FlyBmobBehaviour>("FlyBombBehaviour").Launch(start, end);
      AudioManger::Instance().PlaySound(Sound::Shooting);
    }
    co_await WhilePaused();
    co_await Seconds(kSalvoGapSeconds);
  }
}

void PropControl::StartMine() {
  Spawn<MineBehaviour>("MineBehaviour").Launch(carMove->moveLen, carMove->xOffset, *carMove);
}

// --- Attached weapons and hazards

void PropControl::StartFireBall(float lastTime) {
  // While isFireBall is set the ring is already on the kart, and it is only shown again with the
  // new time. Attaching another would leave two nodes of one name for Find to choose from.
  if (!isFireBall) Attach<FireBallBehaviour>(kFireBallRing, CarManager::carBackOffset);
  GetNode().Find(kFireBallRing)->GetComponent<AttachedWeapon>()->Show(lastTime);
  PlayerHears(Sound::FireBall);
}

void PropControl::StartGloves() {
  if (!isGlove) Attach<GlovesBehaviour>(kGloves, CarManager::carBackOffset);
  GetNode().Find(kGloves)->GetComponent<AttachedWeapon>()->Show(GameData::Instance()->GloveTime);
}

// Either weapon may be absent, so each is looked up and hidden only if it is there.
void PropControl::PutWeaponsAway() {
  for (const std::string_view name : {kGloves, kFireBallRing}) {
    if (const Ref<Node> weapon = GetNode().Find(name)) weapon->GetComponent<AttachedWeapon>()->Hide();
  }
}

void PropControl::AttachMushroomArea(float lastTime) {
  Attach<MushroomBehaviour>("MushroomBehaviour", kZero).Launch(lastTime);
}

void PropControl::StartBananaPeel() {
  // Spawned without a parent, so the peel stays where it was dropped while the kart drives on.
  Spawn<BananaBehaviour>("BananaPeelBehaviour").GetNode().SetPosition(GetNode().Position());
}

// --- Strikes with no projectile

void PropControl::StartCuttleFish() {
  // There may be no car to strike. The tip is shown either way.
  if (const Ref<CarMove> target = CarManager::Instance()->GetNearestCar(*carMove)) {
    target->propCon->CuttleFishHit();
  }
  ShowHitTip(PropType::CuttleFish);
}

void PropControl::StartLighting() {
  Attach<LightingBehaviour>("LightingBehaviour", CarManager::carBackOffset).Show();
  StartRoutine("IEStartLighting", IEStartLighting());
}

// The flash starts after 0.5 seconds and the strike follows at 1.0, about when the flash goes off.
Routine PropControl::IEStartLighting() {
  co_await Seconds(kLightningStageSeconds);
  // The camera switches the flash off itself: this car may be eliminated before the strike.
  const Ref<CarCameraFollow> camera = CarCameraFollow::Instance();
  camera->SetLightingEffect(true);
  camera->CallAfter(kLightningStageSeconds, [camera] { camera->SetLightingEffect(false); });
  co_await Seconds(kLightningStageSeconds);

  // The rivals are listed at the moment of the strike, not when the prop was used. Those with a
  // shield, a speed-up, the robot form or protection get through, as LightingHit asks each of
  // them.
  for (const Ref<CarMove>& rival : CarManager::Instance()->RivalsOf(*carMove)) rival->propCon->LightingHit();
  ShowHitTip(PropType::Lighting);
}

}  // namespace brakkovar
