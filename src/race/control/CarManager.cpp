/*
 * Sets up the race at its start, then on each step applies the mode's finish rule, advances the
 * clock, refreshes the tip about the car behind and, at intervals, retunes the opponents' top
 * speeds. Ranks, neighbours and gaps all come from comparing moveLen across carMoveList. Once
 * isFinish is set the steps do nothing until a revive clears it.
 */
#include "race/control/CarManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "race/cars/CarMove.h"
#include "race/control/GameData.h"
#include "race/control/RaceRoles.h"
#include "race/control/RaceTime.h"
#include "race/props/PropControl.h"

namespace brakkovar {

namespace {

constexpr float kReviveSeconds = 20;

constexpr float kTipNearest = 5;
constexpr float kTipFarthest = 100;

constexpr int kStepsPerSpeedAdjustment = 40;
constexpr float kLeaderHandicap = 20;
// A leader held back while the player stands still would otherwise stop, or roll backwards.
constexpr float kSlowestLeader = 30;
constexpr float kStragglerBonus = 70;

float Distance(const Ref<CarMove>& car) {
  return car->moveLen;
}

bool IsBoosted(const PropControl& props) {
  return props.isSpeedUp || props.isMushroom || props.isShapeShift || props.isSpeedAdd;
}

}  // namespace

BRAK_COMPONENT(CarManager);

void CarManager::Describe(Fields& fields) {
  BRAK_FIELDS(fields, isTest, isTestSelfLocalLevelData, playerCarID, opponnetCarIDList, gameLevelModel,
              curLevel, playerCarTrans, opponentCarTrans);
}

void CarManager::OnStart() {
  if (!isTest) ReadRaceSettings();
  // The order matters: the cars are built from the IDs just read, and SetUpMode copies the
  // finished car list.
  BuildCars();
  SetUpMode();
  isStart = true;
}

void CarManager::OnStep() {
  if (IsRacePaused() || !isStart || isFinish) return;
  // The cars move after the manager in a step, so the rule sees them where the last step left them, and at
  // that step's time: a car that reaches the line in the step in which the time runs out is in time.
  ApplyModeRule();
  // The rule may just have ended the race, and the clock must not run on after that.
  if (isFinish) return;
  playerUseTime += Time::kStep;
  UpdateOpponentTip();
  if (++changeSpeedCal == kStepsPerSpeedAdjustment) {
    changeSpeedCal = 0;
    AdjustOpponentSpeeds();
  }
}

int CarManager::GetPlayerRank() const {
  // Only cars strictly ahead count, so equals share the better rank: cars at 500, 500 and 400 rank
  // 1, 1 and 3.
  const auto isAhead = [this](const Ref<CarMove>& car) { return car->moveLen > playerCarMove->moveLen; };
  return 1 + static_cast<int>(std::ranges::count_if(carMoveList, isAhead));
}

void CarManager::SetFinalRank() {
  finalRank = GetPlayerRank();
  GameData::Instance()->SetRank(finalRank);
}

std::vector<Ref<CarMove>> CarManager::RivalsOf(const CarMove& car) const {
  std::vector<Ref<CarMove>> rivals = carMoveList;
  std::erase_if(rivals, [&](const Ref<CarMove>& other) { return other.Is(car); });
  return rivals;
}

std::vector<Ref<CarMove>> CarManager::GetPreCarList(const CarMove& playerCar, int preCount) const {
  std::vector<Ref<CarMove>> ahead;
  for (const Ref<CarMove>& car : GetCarMoveSortList()) {
    // The list runs from the rear, so the first cars to pass the test are the nearest ones. From
    // 100, with others at 90, 120 and 150 and a preCount of 1, this picks 120.
    if (car->moveLen > playerCar.moveLen && std::ssize(ahead) < preCount) ahead.push_back(car);
  }
  return ahead;
}

Ref<CarMove> CarManager::GetNearestCar(const CarMove& playerCar) const {
  // The car itself must be left out, or its own distance of zero would win.
  const std::vector<Ref<CarMove>> rivals = RivalsOf(playerCar);
  if (rivals.empty()) return {};
  return std::ranges::min(
      rivals, {}, [&](const Ref<CarMove>& car) { return std::abs(car->moveLen - playerCar.moveLen); });
}

std::vector<Ref<CarMove>> CarManager::GetCarMoveSortList() const {
  std::vector<Ref<CarMove>> sorted = carMoveList;
  std::ranges::stable_sort(sorted, {}, Distance);
  return sorted;
}

void CarManager::Reborn() {
  isFinish = false;
  // The clock is not turned back; the budget grows. A run that timed out just past 60 goes on
  // until 80.
  totalUseTime += kReviveSeconds;
  playerCarMove->propCon->UsePropByType(PropType::SpeedUp);
  RaceHud::Get().StartStockCooldowns();
}

void CarManager::UpdateOpponentTip() const {
  const CarMove* nearest = nullptr;
  for (const Ref<CarMove>& car : carMoveList) {
    const bool isBehind = car->moveLen < playerCarMove->moveLen;
    if (isBehind && (nearest == nullptr || car->moveLen > nearest->moveLen)) nearest = car.Get();
  }

  // With no car behind, the zero fails the lower bound below, which keeps the null pointer from
  // being used.
  const float distance = nearest != nullptr ? playerCarMove->moveLen - nearest->moveLen : 0;
  if (distance > kTipNearest && distance < kTipFarthest) {
    // Level cars give 0.5. With a maxXOffset of 20, a player at 5 and a rival at -5 give 10 / 20 +
    // 0.5 = 1. The value is not clamped here.
    const float xPercent = (playerCarMove->xOffset - nearest->xOffset) / nearest->maxXOffset + 0.5F;
    RaceHud::Get().ShowOpponentTips(nearest->carId, xPercent, distance);
  } else {
    RaceHud::Get().HideOpponentTips();
  }
}

void CarManager::AdjustOpponentSpeeds() const {
  for (const Ref<CarMove>& opponent : RivalsOf(*playerCarMove)) {
    const float lead = opponent->moveLen - playerCarMove->moveLen;
    if (lead > aheadSpeedDownDis) {
      // With the player at 80 a far leader is held to 60; at 40 the floor lifts 20 to 30.
      opponent->maxSpeed = std::max(playerCarMove->speed - kLeaderHandicap, kSlowestLeader);
    } else if (-lead > lastSpeedUpDis) {
      opponent->maxSpeed = playerCarMove->speed + kStragglerBonus;
    } else if (!IsBoosted(*opponent->propCon)) {
      // Back within both distances a car regains its own top speed, but not while a boost runs, so
      // that this does not overwrite the limit in the middle of it.
      opponent->maxSpeed = opponent->origMaxSpeed;
    }
  }
}

}  // namespace brakkovar
