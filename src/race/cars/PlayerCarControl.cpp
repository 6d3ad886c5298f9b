/*
 * Readies the player's car and announces its laps. Init has to come first, since a step does
 * nothing while carMove is unset; from then on each step compares the car's lap count with the
 * last one seen. The share done is worked out on demand from the car's distance and the race's
 * length.
 */
#include "race/cars/PlayerCarControl.h"

#include "data/services/AudioManger.h"
#include "race/cars/CarMove.h"
#include "race/control/CarManager.h"
#include "race/control/RaceRoles.h"
#include "race/effects/CarParticleControl.h"
#include "race/props/PropControl.h"
#include "race/road/RoadPathManager.h"

namespace brakkovar {

BRAK_COMPONENT(PlayerCarControl);

void PlayerCarControl::Init() {
  carMove = GetComponent<CarMove>();
  propCon = GetComponent<PropControl>();
  propCon->Init();
  GetComponent<CarParticleControl>()->Init();
  carMove->StartRun();
  preCircleCount = 1;
}

float PlayerCarControl::GetPathPercent() const {
  const CarManager& race = *CarManager::Instance();
  if (race.gameLevelModel == GameLevelModel::Weedout) return -1;
  const int lapsLeftOut = race.gameLevelModel == GameLevelModel::WuJing ? carMove->circleCount - 1 : 0;
  // In an endless run with laps of 1000, a car at 2250 in lap 3 gets start 2000 and length 3000 -
  // 2000, so 0.25.
  const float start = RoadPathManager::Instance()->pathLen * static_cast<float>(lapsLeftOut);
  const float length = race.totalPathLen - start;
  // For one step after an endless lap the car has counted it and the race has not.
  return length > 0 ? (carMove->moveLen - start) / length : 0;
}

void PlayerCarControl::OnStep() {
  if (!carMove || preCircleCount >= carMove->circleCount) return;
  const int lap = preCircleCount = carMove->circleCount;

  const CarManager& race = *CarManager::Instance();
  if (race.gameLevelModel == GameLevelModel::WuJing) return;
  const bool hasLastLap = race.gameLevelModel != GameLevelModel::Weedout;
  // Crossing the final line can push the count past the race's, and that lap is not shown.
  if (!hasLastLap || lap <= race.circleCount) RaceHud::Get().ShowCircleCount(lap);
  if (hasLastLap && lap == race.circleCount) {
    AudioManger::Instance().PlaySound(AudioManger::SoundName::LastLap);
  }
}

}  // namespace brakkovar
