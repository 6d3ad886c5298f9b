// The state of one race that everything else watches: the pause, the counters, the rewards, the prop times.
#pragma once

#include <utility>
#include <vector>

#include "data/enums/ItemType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class GameData : public Component, public SceneInstance<GameData> {
 public:
  using DataChangeHandle = Event<int>::Handler;

  void Init();

  // Every write raises the property's event, also when the value stays the same.
  bool IsPause() const { return isPause; }
  void SetIsPause(bool value) { Store(isPause, value, IsPauseChangeEvent); }
  int Rank() const { return rank; }
  void SetRank(int value);  // ignored once the race is won
  int CurCoin() const { return curCoin; }
  void SetCurCoin(int value) { Store(curCoin, value, CoinChangeEvnet); }
  int CrashCount() const { return crashCount; }
  void SetCrashCount(int value) { Store(crashCount, value, CrashChangeEvent); }
  int ItemUseCount() const { return itemUseCount; }
  void SetItemUseCount(int value) { Store(itemUseCount, value, ItemUseChangeEvent); }
  int BeHitCount() const { return beHitCount; }
  void SetBeHitCount(int value) { Store(beHitCount, value, BeHitChangeEvent); }
  int SpeeedUpCount() const { return speeedUpCount; }
  void SetSpeeedUpCount(int value) { Store(speeedUpCount, value, SpeedUpChangeEvent); }
  int CrashCarCount() const { return crashCarCount; }
  void SetCrashCarCount(int value) { Store(crashCarCount, value, CrashCarChangeEvent); }

  // Adds coins at this race's multiplier.
  void EarnCoins(int coins) { SetCurCoin(curCoin + coins * curMulti); }

  Event<bool> IsPauseChangeEvent;
  Event<int> RankChangeEvent;
  Event<int> CoinChangeEvnet;
  Event<int> CrashChangeEvent;
  Event<int> ItemUseChangeEvent;
  Event<int> BeHitChangeEvent;
  Event<int> SpeedUpChangeEvent;
  Event<int> CrashCarChangeEvent;

  bool IsWin = false;
  int StarCount = 0;
  std::vector<int> completeMissionIds;
  int curEggCount = 0;
  int curMulti = 1;
  float AddCoinPecent = 1;
  // The fruit that this race drops, in the order in which the ending screen lists it.
  std::vector<std::pair<ItemType, int>> RewardDic;

  int selectedModelId = 0;
  int selectedModelLevel = 0;
  int selectedModelType = 0;

  // How long each prop works, in seconds, with the hero's skill counted in.
  float SpeedUpTime = 0;
  float SpeedAddTime = 0;
  float ShieldTime = 0;
  float ShapeTime = 0;
  float MushroomTime = 0;
  float FireBallTime = 0;
  float GloveTime = 0;
  float CuttleFishTime = 0;

  // How long each kind of hit stuns.
  float MushroomVertigoTime = 0;
  float GlovesVertigoTime = 0;
  float LightingVertigoTime = 0;
  float SpeedUpLightingVertigoTime = 0;

 private:
  void OnCreate() override { PublishInstance(); }
  void OnDisable() override;

  void RollDrops();
  void ReadDurations();
  void ApplyHeroSkill();

  template <class T>
  static void Store(T& property, T value, const Event<T>& changed) {
    property = value;
    changed.Raise(value);
  }

  bool isPause = true;
  int rank = 1;
  int curCoin = 0;
  int crashCount = 0;
  int itemUseCount = 0;
  int beHitCount = 0;
  int speeedUpCount = 0;
  int crashCarCount = 0;
};

}  // namespace brakkovar
