/*
 * Builds a row for each mission of the selected level and keeps its figure current, from a race
 * event or, for the time, by asking every frame. Both ways lead through CounterChange to
 * SetMissionItemData, which awards the star as soon as a target to be reached is reached. Missions
 * that set a limit get theirs from CheckMission after the win. The stars themselves are kept in
 * GameData, not here.
 */
#include "racescreens/hud/MissionBoard.h"

#include <algorithm>

#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "data/tables/LevelData.h"
#include "data/tables/MissionData.h"
#include "engine/tween/Tween.h"
#include "race/control/CarManager.h"
#include "race/control/GameData.h"
#include "racescreens/TimeText.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

using enum MissionType;

constexpr float kMarkStartScale = 2;

// Divides the types between the two places that award stars. A type listed here is skipped by
// CheckMission, so no mission can earn its star in both.
bool IsMetOnTheWay(MissionType type) {
  return type == Coin || type == Item || type == SpeedUp || type == CrashCar;
}

// Null for the time, which is read every frame.
Event<int>* CounterOf(MissionType type) {
  GameData& race = *GameData::Instance();
  switch (type) {
    case Ranking:
      return &race.RankChangeEvent;
    case Coin:
      return &race.CoinChangeEvnet;
    case Crash:
      return &race.CrashChangeEvent;
    case Item:
      return &race.ItemUseChangeEvent;
    case BeHitByItem:
      return &race.BeHitChangeEvent;
    case SpeedUp:
      return &race.SpeedUpChangeEvent;
    case CrashCar:
      return &race.CrashCarChangeEvent;
    case LimitTime:
      break;
  }
  return nullptr;
}

}  // namespace

BRAK_COMPONENT(MissionBoard);

void MissionBoard::Describe(Fields& fields) {
  BRAK_FIELDS(fields, tranMissionList);
}

void MissionBoard::OnStart() {
  // The mission list stays empty in an endless run, so CheckMission and MissionReborn do nothing
  // and minRank keeps its default.
  if (PlayerData::Instance().IsWuJinGameMode()) return GetNode().SetActive(false);
  InitMission();
}

void MissionBoard::OnFrame() {
  if (isUpdateLimitTimeCheck && !GameData::Instance()->IsPause()) UpdateLimitTimeCheck();
}

void MissionBoard::InitMission() {
  const int level = PlayerData::Instance().GetSelectedLevel();
  const std::vector<int> ids = LevelData::Instance().GetMissionIdList(level);
  const std::vector<int> targets = LevelData::Instance().GetMissionNumList(level);
  // The three lists run in parallel. A level with fewer targets or scene rows than mission ids
  // makes at() throw.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    missionList.push_back({.id = ids[i],
                           .type = MissionData::Instance().GetMissionType(ids[i]),
                           .maxNum = static_cast<float>(targets.at(i)),
                           .showTrans = tranMissionList.at(i)});
    // The order matters: Follow may update the figure at once, and for that the mission must be in
    // the list and its countText found.
    InitMissionItem(missionList.back());
    Follow(missionList.back());
  }
}

void MissionBoard::InitMissionItem(MissionStruct& mission) {
  Node& row = *mission.showTrans;
  row.SetActive(true);
  row.Find("Desc")->GetComponent<GlyphonTextMesh>()->SetText(MissionData::Instance().GetGameDes(mission.id));
  mission.countText = row.Find("Count")->GetComponent<GlyphonTextMesh>();
  SetMissionItemData(mission, false);
}

void MissionBoard::Follow(const MissionStruct& mission) {
  const MissionType type = mission.type;
  if (type == Ranking) minRank = static_cast<int>(mission.maxNum);
  if (Event<int>* counter = CounterOf(type)) {
    // Captures the type and not the mission, because a later push_back can move the list's
    // elements. Finding it again by type relies on a level having each type only once.
    counter->Subscribe(*this, [this, type](int value) { CounterChange(type, static_cast<float>(value)); });
  } else {
    isUpdateLimitTimeCheck = true;
    UpdateLimitTimeCheck();
  }
}

MissionBoard::MissionStruct* MissionBoard::GetMissionByType(MissionType type) {
  const auto found = std::ranges::find(missionList, type, &MissionStruct::type);
  return found != missionList.end() ? &*found : nullptr;
}

void MissionBoard::UpdateLimitTimeCheck() {
  CounterChange(LimitTime, CarManager::Instance()->TimeLeft());
}

void MissionBoard::CounterChange(MissionType type, float value) {
  // Not null, because a type is followed only after its mission has joined the list.
  MissionStruct& mission = *GetMissionByType(type);
  mission.curNum = value;
  SetMissionItemData(mission, IsMetOnTheWay(type));
}

void MissionBoard::SetMissionItemData(MissionStruct& mission, bool isWithComplete) {
  mission.countText->SetText(
      mission.type == LimitTime
          ? SecondsToShortTimeStr(mission.curNum)
          : fmt::format("{}/{}", static_cast<int>(mission.curNum), static_cast<int>(mission.maxNum)));
  // A target of 10 is met at 10. At 11 the text still changes, but isComplete prevents a second
  // star.
  if (!isWithComplete || mission.isComplete || mission.curNum < mission.maxNum) return;

  mission.isComplete = true;
  AwardStar(mission);
  Node& mark = *mission.showTrans->Find("Complete");
  mark.SetActive(true);
  mark.SetLocalScale(kMarkStartScale);
  // OutBack shoots past its target, so the mark dips slightly below full size before it settles.
  Tween::ScaleTo(mark, 1, GlobalConst::PlayTime).Ease(Ease::OutBack);
  Log::Info("{}", EnumName(mission.type));
}

// Does not mark what it has awarded, so a second call in the same race would give the stars again.
void MissionBoard::CheckMission() const {
  for (const MissionStruct& mission : missionList) {
    if (!IsMetOnTheWay(mission.type) && IsWithinLimit(mission)) AwardStar(mission);
  }
}

// With a limit of 3, third place still passes a rank mission, but any other count must stay at 2
// or less. A time mission passes with exactly 0 seconds left.
bool MissionBoard::IsWithinLimit(const MissionStruct& mission) {
  if (mission.type == LimitTime) return mission.curNum >= 0;
  if (mission.type == Ranking) return mission.curNum <= mission.maxNum;
  return mission.curNum < mission.maxNum;
}

void MissionBoard::AwardStar(const MissionStruct& mission) {
  GameData& race = *GameData::Instance();
  race.completeMissionIds.push_back(mission.id);
  ++race.StarCount;
}

void MissionBoard::MissionReborn() {
  for (MissionStruct& mission : missionList) {
    if (mission.type == LimitTime) mission.maxNum = CarManager::Instance()->totalUseTime;
  }
}

}  // namespace brakkovar
