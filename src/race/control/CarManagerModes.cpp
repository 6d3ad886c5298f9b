/*
 * Gives each mode its distance, time budget and finish rule. SetUpMode runs once after the cars
 * are built, and ApplyModeRule then picks one check per step. The checks compare distances and the
 * clock with those limits, and end the race through GameController, which is told of a win, a loss
 * or a time-out.
 */
#include <algorithm>

#include "data/tables/GameLevelData.h"
#include "data/tables/SelfLocalGameLevelData.h"
#include "data/tables/WuJingScenepathData.h"
#include "race/cars/CarMove.h"
#include "race/control/CarManager.h"
#include "race/control/GameController.h"
#include "race/control/RaceRoles.h"
#include "race/road/RoadPathManager.h"

namespace brakkovar {

namespace {

// Being eliminated still wins with this many cars left, the player's included.
constexpr std::size_t kWinningSurvivors = 3;

}  // namespace

void CarManager::SetUpMode() {
  const RoadPathManager& road = *RoadPathManager::Instance();
  if (gameLevelModel == GameLevelModel::WuJing) {
    totalUseTime = WuJingScenepathData::Instance().GetInitTime(road.wujinPathId);
    totalPathLen = road.pathLen;
    return;
  }

  // Besides returning the time, this stores the lap count, so it must run before totalPathLen is
  // worked out.
  const auto read = [this](auto& table) {
    circleCount = table.GetCircleCount(curLevel);
    return static_cast<float>(table.GetUseTime(curLevel));
  };
  const float useTime =
      isTestSelfLocalLevelData ? read(SelfLocalGameLevelData::Instance()) : read(GameLevelData::Instance());

  if (gameLevelModel == GameLevelModel::Weedout) {
    // weedoutTime stays the interval while totalUseTime moves on: with 30, cars drop out at 30, 60
    // and 90.
    weedoutTime = totalUseTime = useTime;
    weedoutCarList = carMoveList;
    return;
  }
  totalPathLen = road.pathLen * static_cast<float>(circleCount);
  if (gameLevelModel == GameLevelModel::LimitTime) {
    totalUseTime = useTime;
  } else {
    rankTempList = carMoveList;
  }
}

void CarManager::ApplyModeRule() {
  switch (gameLevelModel) {
    case GameLevelModel::Rank:
    case GameLevelModel::DualMeet:
      return CheckArrivals();
    case GameLevelModel::Weedout:
      return CheckElimination();
    case GameLevelModel::LimitTime:
      return CheckTimeLimit();
    case GameLevelModel::WuJing:
      return CheckEndlessLap();
  }
}

// The player's arrival decides the race, but the others drive on to the line.
void CarManager::CheckArrivals() {
  for (auto place = rankTempList.begin(); place != rankTempList.end();) {
    // A copy, because the erase below destroys the list's own element.
    const Ref<CarMove> car = *place;
    if (car->moveLen < totalPathLen) {
      ++place;
      continue;
    }
    rankFinalList.push_back(car);
    place = rankTempList.erase(place);
    if (car == playerCarMove) {
      const int required = gameLevelModel == GameLevelModel::Rank ? RaceMissions::Get().MinRank() : 1;
      // The player has just been added, so the list's size is the finishing place. Cars arriving
      // in the same step are taken in list order, which puts the player first.
      GameController::Instance()->FinishGame(std::ssize(rankFinalList) <= required);
    }
  }
  // Until the last car is in, isFinish stays false and the steps go on.
  if (rankTempList.empty()) isFinish = true;
}

void CarManager::CheckElimination() {
  if (playerUseTime < totalUseTime) return;
  totalUseTime += weedoutTime;

  const auto last =
      std::ranges::min_element(weedoutCarList, {}, [](const Ref<CarMove>& car) { return car->moveLen; });
  // The player still counts here: going out as one of 5 loses, as one of 3 wins.
  if (*last == playerCarMove) return Decide(weedoutCarList.size() <= kWinningSurvivors);

  (*last)->GetNode().SetActive(false);
  RaceHud::Get().ShowWeedOut((*last)->carId);
  weedoutCarList.erase(last);
  // The last car left is the player's, whose own elimination returned above.
  if (weedoutCarList.size() == 1) Decide(true);
}

void CarManager::CheckTimeLimit() {
  // The line is checked before the clock, so arriving wins even when the time is up.
  if (playerCarMove->moveLen >= totalPathLen) return Decide(true);
  CheckTimeOut();
}

// Each lap brings a new, shorter budget; what was left of the old one is dropped.
void CarManager::CheckEndlessLap() {
  if (playerCarMove->moveLen < totalPathLen) return CheckTimeOut();

  const RoadPathManager& road = *RoadPathManager::Instance();
  const auto& courses = WuJingScenepathData::Instance();
  // The cut grows with each lap: from an initial 60 with a reduction of 5, the next budgets are 55
  // and 50, down to the minimum.
  const float cut = courses.GetReduceTime(road.wujinPathId) * static_cast<float>(wujinCircleCount++);
  totalUseTime = playerUseTime +
                 std::max(courses.GetInitTime(road.wujinPathId) - cut, courses.GetMinTime(road.wujinPathId));
  totalPathLen += road.pathLen;
}

void CarManager::Decide(bool isWin) {
  isFinish = true;
  GameController::Instance()->FinishGame(isWin);
}

void CarManager::CheckTimeOut() {
  if (playerUseTime <= totalUseTime) return;
  isFinish = true;
  GameController::Instance()->Dead();
}

}  // namespace brakkovar
