// Builds the field, applies the finish rule of the race's mode, and keeps the opponents near the player.
#pragma once

#include <vector>

#include "data/enums/GameLevelModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class CarMove;
class PropControl;

class CarManager : public Component, public SceneInstance<CarManager> {
 public:
  // Where a car's models and effects sit: a car's own origin is at its nose.
  static constexpr Vec3 carBackOffset{0, 0, -1.8F};

  int GetPlayerRank() const;
  void SetFinalRank();
  // The nearest cars ahead of `playerCar`, nearest first.
  std::vector<Ref<CarMove>> GetPreCarList(const CarMove& playerCar, int preCount) const;
  Ref<CarMove> GetNearestCar(const CarMove& playerCar) const;
  // All racing cars, the last one first.
  std::vector<Ref<CarMove>> GetCarMoveSortList() const;
  std::vector<Ref<CarMove>> RivalsOf(const CarMove& car) const;

  // Of the time budget, or until the next elimination.
  float TimeLeft() const { return totalUseTime - playerUseTime; }
  void Reborn();

  void Describe(Fields& fields) override;

  GameLevelModel gameLevelModel = GameLevelModel::Rank;
  int curLevel = 0;
  // The player first. An eliminated car stays in these lists.
  std::vector<Ref<CarMove>> carMoveList;
  std::vector<Ref<PropControl>> propConList;
  float playerUseTime = 0;
  float totalUseTime = 0;  // the time budget, or the time of the next elimination
  float totalPathLen = 0;  // the race distance; in an endless run, the end of the current lap
  int circleCount = 1;
  bool isFinish = false;
  int finalRank = 0;

 private:
  void OnCreate() override { PublishInstance(); }
  void OnStart() override;
  void OnStep() override;

  void ReadRaceSettings();
  void BuildCars();
  CarMove& BuildCar(Node& car, int modelId, bool isPlayer);
  void SetUpMode();

  void ApplyModeRule();
  void CheckArrivals();
  void CheckElimination();
  void CheckTimeLimit();
  void CheckEndlessLap();
  void Decide(bool isWin);
  void CheckTimeOut();

  void UpdateOpponentTip() const;
  void AdjustOpponentSpeeds() const;

  // For trying a race out: the field and mode, or the laps and time, do not come from the level.
  bool isTest = false;
  bool isTestSelfLocalLevelData = false;

  int playerCarID = 0;
  std::vector<int> opponnetCarIDList;
  Ref<Node> playerCarTrans;
  std::vector<Ref<Node>> opponentCarTrans;
  Ref<CarMove> playerCarMove;

  float aheadSpeedDownDis = 150;
  float lastSpeedUpDis = 150;
  int changeSpeedCal = 0;
  bool isStart = false;

  std::vector<Ref<CarMove>> rankTempList;
  std::vector<Ref<CarMove>> rankFinalList;
  float weedoutTime = 0;
  std::vector<Ref<CarMove>> weedoutCarList;
  int wujinCircleCount = 1;
};

}  // namespace brakkovar
