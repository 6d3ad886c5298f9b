/*
 * Judges the loaded race and answers with an intent. Decide runs once a frame but thinks on every
 * eighth: Look gathers what lies ahead, BestLane scores the lanes against it, and the use of props
 * and stock is settled. The chosen `lane` lasts until the next thought, so steering goes on in
 * between, while a request to fire goes out in the thinking frame alone. Places are given by
 * distance along the road and offset across it, with larger offsets to the left.
 */
#include "driver/bot/Pilot.h"

#include <algorithm>
#include <cmath>

#include "data/save/PlayerData.h"
#include "data/tables/LevelData.h"
#include "data/tables/MissionData.h"
#include "engine/scene/Pool.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerCarControl.h"
#include "race/control/CarManager.h"
#include "race/control/RaceRoles.h"
#include "race/items/CreatePropManager.h"
#include "race/items/ItemBase.h"
#include "race/props/PropControl.h"
#include "race/road/RoadPathManager.h"

namespace brakkovar {
namespace {

// It thinks about as fast as a person does, and looks about as far.
constexpr int kFramesPerThought = 8;
constexpr int kFramesBeforeFiring = 30;
constexpr int kLongestAim = 120;
constexpr float kLookSeconds = 1.8F;

constexpr float kLaneStep = 1;
constexpr float kLaneTolerance = 0.9F;
// Moving 10 units costs 0.2, so a small coin worth 1 repays that until it is about 1.6 seconds
// away, where exp(-1.6) is 0.2.
constexpr float kCostPerUnitMoved = 0.02F;
constexpr float kSidewaysSpeed = 25;
constexpr float kSteeringLag = 0.25F;

constexpr float kItemReach = 2.6F;
constexpr float kPadReach = 4;
constexpr float kCarReach = 5;
constexpr float kCarLength = 5;

// In small coins.
constexpr float kBigCoinWorth = 4;
constexpr float kPropWorth = 12;
constexpr float kPadWorth = 14;
constexpr float kRamWorth = 5;
constexpr float kBumpWorth = -14;
constexpr float kPeelWorth = -25;

constexpr float kShellRange = 140;
constexpr float kLastStretch = 0.75F;
constexpr float kLastSeconds = 5;

}  // namespace

Pilot::Pilot() : car(*PlayerCarControl::Instance()->carMove), lane(car.xOffset) {
  const int level = CarManager::Instance()->curLevel;
  if (level == 0) return;
  for (const int id : LevelData::Instance().GetMissionIdList(level)) {
    missions.push_back(MissionData::Instance().GetMissionType(id));
  }
}

bool Pilot::HasMission(MissionType type) const {
  return std::ranges::find(missions, type) != missions.end();
}

Pilot::Intent Pilot::Decide() {
  // Counted on each call, not on each thought, so the firing limits are in frames. It starts over
  // once the car holds no prop.
  framesHoldingProp = car.propCon->curHavePropId != 0 ? framesHoldingProp + 1 : 0;
  Intent intent;
  if (frames++ % kFramesPerThought == 0) {
    lane = BestLane();
    intent.useProp = WantsToUseProp();
    intent.useStock = WantedStock();
  }
  if (std::abs(lane - car.xOffset) > kLaneTolerance) {
    intent.steer = lane > car.xOffset ? Steer::Left : Steer::Right;
  }
  return intent;
}

// A lane pays for the distance to it and collects the worth of what the car would meet on the way
// there. Worth fades with time, so a near peel outweighs an equal one farther off.
float Pilot::BestLane() const {
  const std::vector<Sight> sights = Look();
  float best = car.xOffset;
  float bestScore = -INFINITY;
  for (float candidate = car.minXOffset; candidate <= car.maxXOffset; candidate += kLaneStep) {
    float score = -kCostPerUnitMoved * std::abs(candidate - car.xOffset);
    for (const Sight& sight : sights) {
      // How far the car can have slid by then: a sight 0.45 seconds off leaves 0.2 after the lag,
      // which is 5 units at 25. Under 0.25 seconds, no lane changes what is met.
      const float farthest = kSidewaysSpeed * std::max(0.0F, sight.seconds - kSteeringLag);
      const float offsetThen = car.xOffset + std::clamp(candidate - car.xOffset, -farthest, farthest);
      if (std::abs(offsetThen - sight.offset) < sight.reach) score += sight.worth * std::exp(-sight.seconds);
    }
    if (score > bestScore) std::tie(best, bestScore) = std::pair(candidate, score);
  }
  return best;
}

std::vector<Pilot::Sight> Pilot::Look() const {
  std::vector<Sight> sights;
  // The looks below divide by the speed, so a standing car sees nothing and BestLane picks the
  // lane nearest to it.
  if (car.speed <= 0) return sights;
  for (const ItemContentStru& item : CreatePropManager::Instance()->PlacedItems()) {
    if (item.selfTrans->IsActive()) LookAtItem(item, sights);
  }
  for (const Ref<CarMove>& rival : CarManager::Instance()->RivalsOf(car)) {
    if (rival->GetNode().IsActive()) LookAtCar(*rival, sights);
  }
  LookForPeels(sights);
  std::erase_if(sights, [](const Sight& sight) { return sight.seconds < 0 || sight.seconds > kLookSeconds; });
  return sights;
}

void Pilot::LookAtItem(const ItemContentStru& item, std::vector<Sight>& sights) const {
  if (item.isCar) return LookAtCar(*item.selfTrans->GetComponent<CarMove>(), sights);

  const std::string& name = item.prefabName;
  const float coinWorth = HasMission(MissionType::Coin) ? 2 : 1;
  // A name matched by no case below keeps a worth of 0 and does not sway the choice; nor does a
  // box whose first child is inactive.
  Sight sight{(item.pathZ - car.moveLen) / car.speed, item.pos.x, kItemReach, 0};
  if (name == "CoinSmall") {
    sight.worth = coinWorth;
  } else if (name == "CoinBig" || name == "ColorEgg") {
    sight.worth = kBigCoinWorth * coinWorth;
  } else if (name == "SpeedPad") {
    sight = {sight.seconds, sight.offset, kPadReach, kPadWorth};
  } else if ((name == "PropBox" || name == "FixedProp") && item.selfTrans->Child(0).IsActive()) {
    sight.worth = kPropWorth;
  }
  sights.push_back(sight);
}

void Pilot::LookAtCar(const CarMove& other, std::vector<Sight>& sights) const {
  const bool isTraffic = other.carType == CarMove::CarType::NormalCar;
  const float closingSpeed = car.speed - other.speed;
  if (closingSpeed <= 0 || other.moveLen < car.moveLen || (isTraffic && !other.isRunning)) return;

  // A car 20 ahead, closed on at 10, is met after (20 - 5) / 10 = 1.5 seconds.
  const float seconds = std::max(0.0F, other.moveLen - car.moveLen - kCarLength) / closingSpeed;
  const bool isSteady = car.speed == car.origMaxSpeed;
  // Rivals are not rammed. Aiming at traffic uses the narrow reach, to be sure of the hit, and
  // avoiding a car the wide one, to leave room.
  const bool canRam = isTraffic && (car.IsInvincible() || (isSteady && HasMission(MissionType::CrashCar)));
  sights.push_back(canRam ? Sight{seconds, other.xOffset, kItemReach, kRamWorth}
                          : Sight{seconds, other.xOffset, kCarReach, kBumpWorth});
}

// A peel knows only where it is in the world, so the road ahead is searched for it.
void Pilot::LookForPeels(std::vector<Sight>& sights) const {
  constexpr float kSearchStep = 5;
  const RoadPathManager& road = *RoadPathManager::Instance();
  const float range = car.speed * kLookSeconds;
  for (const Ref<Node>& node : ItemPool().GetNode().Children()) {
    if (!node->IsActive() || node->Name() != "BananaPeelBehaviour") continue;
    const Vec3 peel = node->Position();
    for (float ahead = 0; ahead < range; ahead += kSearchStep) {
      const Vec3 centre = road.GetPointByLen(car.moveLen + ahead, 0);
      // Offset 1 less the centre gives the direction across the road, and the dot product with it
      // the peel's offset.
      const Vec3 left = road.GetPointByLen(car.moveLen + ahead, 1) - centre;
      const float offset = glm::dot(peel - centre, left);
      // The first sample whose line across the road passes within 5 units of the peel is taken; a
      // peel well beyond the road's edge matches none.
      if (std::abs(offset) > car.maxXOffset + 1 ||
          glm::distance(peel, centre + left * offset) > kSearchStep) {
        continue;
      }
      sights.push_back({ahead / car.speed, offset, kCarReach, kPeelWorth});
      break;
    }
  }
}

// A shell is kept for a moment, in the hope of a car in line.
bool Pilot::WantsToUseProp() const {
  // Any prop waits 30 frames. After that a shell also waits for a rival ahead, within 140 and
  // nearly in line, but past 120 frames it is fired regardless.
  if (framesHoldingProp < kFramesBeforeFiring) return false;
  const auto prop = static_cast<PropType>(car.propCon->curHavePropId);
  const bool needsAim = prop == PropType::GreenTurtleShell || prop == PropType::RedTurtleShell;
  if (!needsAim || framesHoldingProp > kLongestAim) return true;
  return std::ranges::any_of(CarManager::Instance()->RivalsOf(car), [this](const Ref<CarMove>& rival) {
    const float lead = rival->moveLen - car.moveLen;
    return lead > 0 && lead < kShellRange && std::abs(rival->xOffset - car.xOffset) < kCarReach;
  });
}

// Stock is for saving a race, and nothing is ever bought.
std::optional<ItemType> Pilot::WantedStock() const {
  if (!IsLosingLate() || car.propCon->isSpeedUp) return std::nullopt;
  for (const ItemType stock : {ItemType::SpeedUp, ItemType::FlyBomb}) {
    if (PlayerData::Instance().GetItemNum(stock) > 0) return stock;
  }
  return std::nullopt;
}

bool Pilot::IsLosingLate() const {
  const CarManager& race = *CarManager::Instance();
  const float secondsLeft = race.totalUseTime - race.playerUseTime;
  const bool isLate = PlayerCarControl::Instance()->GetPathPercent() > kLastStretch;
  switch (race.gameLevelModel) {
    case GameLevelModel::Rank:
      return isLate && race.GetPlayerRank() > RaceMissions::Get().MinRank();
    case GameLevelModel::DualMeet:
      return isLate && race.GetPlayerRank() > 1;
    case GameLevelModel::Weedout: {
      // A rank equal to the number of cars still active means that the player is last.
      const auto isIn = [](const Ref<CarMove>& racer) { return racer->GetNode().IsActive(); };
      return secondsLeft < kLastSeconds &&
             race.GetPlayerRank() == std::ranges::count_if(race.carMoveList, isIn);
    }
    case GameLevelModel::LimitTime:
      // Losing if top speed cannot cover what remains: with 500 to go, 10 seconds at 40 cover 400.
      return isLate && race.totalPathLen - car.moveLen > car.origMaxSpeed * secondsLeft;
    case GameLevelModel::WuJing:
      return false;
  }
  return false;
}

}  // namespace brakkovar
