/*
 * Books the result of a race into the save and returns the figures that the ending screen shows.
 * Endless runs, won levels and lost levels each have their own entry point, and only the first two
 * credit anything. Each call books anew, so the caller must make it once per race. PayWonLevel
 * also has the star awards granted, through GamePassedGfitControllor, before it checks the
 * achievements.
 */
#include "racescreens/results/RacePayout.h"

#include <cmath>
#include <numeric>

#include "activities/achievements/AchievementCheckManager.h"
#include "activities/dailymissions/DailyMissionCheckManager.h"
#include "data/edition/CollectInfoEvent.h"
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "data/tables/WuJingConfigData.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerCarControl.h"
#include "race/control/CarManager.h"
#include "race/control/GameData.h"
#include "racescreens/results/GamePassedGfitControllor.h"

namespace brakkovar {
namespace {

constexpr int kLastLevel = 40;
constexpr int kEndlessLevel = 0;

// With the hero's bonus. A half goes to the even neighbour.
int CoinsOf(const GameData& race) {
  // With a factor of 1.25, 10 coins make 12.5 and pay 12; with 1.5, 9 coins make 13.5 and pay 14.
  return static_cast<int>(std::lrint(race.AddCoinPecent * static_cast<float>(race.CurCoin())));
}

// The first match wins, so a distance sets one state at most. The test for 168 must stand before
// the one for a final 8, which would otherwise catch it: 1168 sets the one-six-eight state, 1178
// the eight state.
void RaiseLuckyNumber(PlayerData& save, int distance) {
  if (distance % 10 == 1) {
    save.SetLuckyNumbersOneState(true);
  } else if (distance % 10 == 6) {
    save.SetLuckyNumbersSixState(true);
  } else if (distance % 1000 == 168) {
    save.SetLuckyNumbersOneSixEightState(true);
  } else if (distance % 10 == 8) {
    save.SetLuckyNumbersEightState(true);
  }
}

AchievementType WinsOfThisMode() {
  switch (CarManager::Instance()->gameLevelModel) {
    case GameLevelModel::DualMeet:
      return AchievementType::DealMeatWinCount;
    case GameLevelModel::Weedout:
      return AchievementType::WeedoutWinCount;
    case GameLevelModel::LimitTime:
      return AchievementType::LimitTimeWinCount;
    default:
      // Any mode not named above counts as a rank win.
      return AchievementType::RankWinCount;
  }
}

void CheckAchievement(PlayerData& save, const GameData& race) {
  AchievementCheckManager& achievements = AchievementCheckManager::Instance();
  const std::vector<int> stars = save.GetLevelStarState();
  achievements.Check(AchievementType::UsePropCount_Total, race.ItemUseCount());
  achievements.Check(AchievementType::WinCountTotal, 1);
  achievements.Check(WinsOfThisMode(), 1);
  achievements.Check(AchievementType::Level_Star_Count_Total, std::reduce(stars.begin(), stars.end()));
  achievements.Check(AchievementType::Level_Count, save.GetCurrentChallengeLevel());
}

}  // namespace

EndlessPayout PayEndlessRun() {
  PlayerData& save = PlayerData::Instance();
  const GameData& race = *GameData::Instance();
  // Cut to a whole number first, so the display, the jewels, the activity score and the lucky
  // numbers all use the same distance.
  const int distance = static_cast<int>(PlayerCarControl::Instance()->carMove->moveLen);
  const EndlessPayout payout{
      distance, CoinsOf(race),
      WuJingConfigData::Instance().GetJewelCountByDistance(static_cast<float>(distance))};

  save.AddItemNum(ItemType::ColorEgg, race.curEggCount);
  save.AddItemNum(ItemType::Coin, payout.coins);
  save.AddItemNum(ItemType::Jewel, payout.jewels);
  CollectInfoEvent::FinishLevel(kEndlessLevel);

  const PlatformSetting& edition = *PlatformSetting::Instance();
  if (edition.isOpenGamePlayingActivity) {
    // The score adds up over the runs: 500 stored and 300 driven make 800.
    save.SetGamePlayingActivityScore(save.GetGamePlayingActivityScore() + distance);
  }
  if (edition.isOpenLuckyNumbersActivity) RaiseLuckyNumber(save, distance);
  DailyMissionCheckManager::Instance().Check(DailyMissionType::ClassModel, 1);
  return payout;
}

WinPayout PayWonLevel(int level) {
  PlayerData& save = PlayerData::Instance();
  const GameData& race = *GameData::Instance();
  // Must be read before the challenge level is moved on below, or the win would no longer count as
  // the frontier.
  const bool isFrontier = save.GetCurrentChallengeLevel() == level;
  // If the endless mode unlocks at level 10, winning level 9 for the first time opens it. A replay
  // of level 9 doesn't, because the frontier has moved on by then.
  const WinPayout payout{CoinsOf(race), isFrontier && GlobalConst::UnlockWujinLevel() == level + 1};

  save.AddItemNum(ItemType::ColorEgg, race.curEggCount);
  // Only a win at the frontier moves it, so replaying an old level can't set it back. After level
  // 40 it stays where it is.
  if (isFrontier && level < kLastLevel) save.SetCurrentChallengeLevel(level + 1);
  // A win without a completed mission leaves the level's stored mission state alone.
  if (!race.completeMissionIds.empty()) save.SetLevelMissionState(level, race.completeMissionIds);
  save.AddItemNum(ItemType::Coin, payout.coins);
  save.SetNewPlayerToFalse();
  for (const auto& [type, count] : race.RewardDic) {
    if (count > 0) save.AddItemNum(type, count);
  }
  // Also sets the star counts from which the gift boxes are later drawn, so it must run before
  // they are shown.
  GamePassedGfitControllor::Instance()->SaveData();
  CollectInfoEvent::FinishLevel(level);

  // Adds no failure, but gives the level its entry in the list.
  save.SetEachLevelFailCount(0);
  DailyMissionCheckManager::Instance().Check(DailyMissionType::LevelModel, 1);
  // Comes after the stars and the challenge level have been stored, because it reads both from the
  // save.
  CheckAchievement(save, race);
  return payout;
}

void RecordLostLevel(int level) {
  // Counts one failure, where a win passes 0.
  PlayerData::Instance().SetEachLevelFailCount(1);
  CollectInfoEvent::FailLevel(level);
}

}  // namespace brakkovar
