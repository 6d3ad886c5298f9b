#include "racescreens/GameRankControler.h"

#include <algorithm>

#include "data/services/GlobalConst.h"
#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "race/cars/CarMove.h"
#include "race/control/CarManager.h"
#include "race/control/GameController.h"
#include "racescreens/GameRankItem.h"
#include "racescreens/hud/GamePlayerUIControllor.h"
#include "ui/layout/SetLocalX.h"

namespace brakkovar {
namespace {

constexpr float kShowSeconds = 5;
constexpr float kRowStartX = 600;
constexpr float kRowSlideSeconds = 0.3F;
constexpr float kRowStagger = 0.15F;

void SlideIn(Node& row, float delay) {
  SetLocalX(row, kRowStartX);
  Tween::LocalMoveAxisTo(row, 0, 0, kRowSlideSeconds).Ease(Ease::OutBack).Delay(delay);
}

}  // namespace

BRAK_COMPONENT(GameRankControler);

void GameRankControler::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, itemList, tableGO, frames);
}

void GameRankControler::Show() {
  GamePlayerUIControllor::Instance()->GetNode().SetActive(false);
  Dialog::Show();
  GetNode().SetLocalPosition(ShowPosV2());
  InitRankData();
  CallAfter(kShowSeconds, [this] { Hide(); });
}

void GameRankControler::Hide() {
  // The ending screen pays the race out, so the timer must not ask for it again after the back key has.
  if (!GetNode().IsActive()) return;
  GetNode().SetActive(false);
  GetNode().SetLocalPosition(GlobalConst::LeftHidePos);
  Dialogs().HideModule(Type());
  GameController::Instance()->ShowEndGame();
}

void GameRankControler::Back() {
  PlayClickSound();
  Hide();
}

bool GameRankControler::CompareList(const Ref<CarMove>& x, const Ref<CarMove>& y) {
  return x->runningTime < y->runningTime;
}

std::vector<Ref<CarMove>> GameRankControler::Standings() {
  const CarManager& race = *CarManager::Instance();
  std::vector<Ref<CarMove>> cars = race.GetCarMoveSortList();
  std::ranges::reverse(cars);
  if (race.gameLevelModel != GameLevelModel::Weedout) {
    // Cars that are still on their way all have the same time, and stay in the order of their distance.
    std::ranges::stable_sort(cars, CompareList);
    return cars;
  }

  // An elimination race has no line to cross: whoever has lasted as long as the player has the player's time.
  const float playerLen = race.carMoveList.front()->moveLen;
  for (const Ref<CarMove>& car : cars) {
    car->isFinish = car->moveLen >= playerLen;
    if (car->isFinish) car->runningTime = race.playerUseTime;
  }
  return cars;
}

void GameRankControler::InitRankData() {
  const std::vector<Ref<CarMove>> cars = Standings();
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    GameRankItem& row = *itemList[i];
    row.GetNode().SetActive(i < cars.size());
    if (i >= cars.size()) continue;

    const CarMove& car = *cars[i];
    const float time = car.isFinish ? car.runningTime : GameRankItem::kNoTime;
    row.SetData(static_cast<int>(i) + 1, car.carId, time, car.isPlayer);
    SlideIn(row.GetNode(), kRowStagger * static_cast<float>(i));
  }
  FitFrames(cars.size());
}

// Takes the room of the unused rows away, and keeps the table in the middle.
void GameRankControler::FitFrames(std::size_t rowCount) {
  const auto heightOf = [](const Ref<GameRankItem>& row) { return row->GetNode().LocalPosition().y; };
  const float unused = heightOf(itemList.at(rowCount - 1)) - heightOf(itemList.back());
  for (const Ref<Sprite>& frame : frames) frame->SetSize(frame->Size() - Vec2(0, unused));
  tableGO->SetLocalPosition({0, -unused / 2, 0});
}

}  // namespace brakkovar
