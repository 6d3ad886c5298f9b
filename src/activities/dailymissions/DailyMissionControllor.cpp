/*
 * Decides whether the stored missions still belong to today, then shows the three current ones and
 * counts the rewards that wait. The manager owns the missions; the rows get only their ids.
 * SetData is the one way to refresh the view, at creation, on opening and after a claim.
 */
#include "activities/dailymissions/DailyMissionControllor.h"

#include <algorithm>
#include <array>

#include "activities/dailymissions/DailyMissionCheckManager.h"
#include "activities/dailymissions/DailyMissionItem.h"
#include "data/save/PlayerData.h"
#include "engine/platform/Calendar.h"
#include "menus/MainInterfaceControllor.h"

namespace brakkovar {

BRAK_COMPONENT(DailyMissionControllor);

void DailyMissionControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, item1, item2, item3);
  BRAK_ACTIONS(fields, CloseBtnOnClick);
}

void DailyMissionControllor::Init() {
  // The table has to be read before InitData, because the manager sizes the day's lists by its
  // missions.
  DailyMissionCheckManager::Instance().Init();
  InitData();
  SetData();
  Dialog::Init();
}

void DailyMissionControllor::InitData() {
  DailyMissionCheckManager& keeper = DailyMissionCheckManager::Instance();
  PlayerData& save = PlayerData::Instance();
  const DateTime now = Calendar::Now();
  const std::optional<DateTime> chosenAt = DateTime::Parse(save.GetDailyMissionDateTime());
  // Calendar dates are compared, not hours passed: missions chosen at 23:50 are replaced at 00:10.
  // A stored time that can't be parsed also starts a new day.
  if (chosenAt && chosenAt->Date() == now.Date()) return keeper.LoadNum();

  keeper.CurMissionId = DailyMissionCheckManager::GetRandomId();
  save.SetDailyMissionCurMissionId(keeper.CurMissionId);
  save.SetDailyMissionDateTime(now.ToString());
  keeper.RreshNum();
}

void DailyMissionControllor::Show() {
  Dialog::Show();
  // Reports made in the meantime change the manager's counts without touching the rows.
  SetData();
}

void DailyMissionControllor::Back() {
  PlayClickSound();
  Hide();
}

void DailyMissionControllor::SetData() {
  const std::vector<int>& curMissionIds = DailyMissionCheckManager::Instance().CurMissionId;
  item1->SetData(curMissionIds.at(0));
  item2->SetData(curMissionIds.at(1));
  item3->SetData(curMissionIds.at(2));
  // The badge counts the states that the three rows have just worked out, so it comes last.
  SetTipsCount();
}

void DailyMissionControllor::SetTipsCount() const {
  const auto waiting =
      std::ranges::count_if(std::array{item1, item2, item3}, [](const auto& row) { return row->CanGet(); });
  MainInterfaceControllor::Instance()->SetTaskCount(static_cast<int>(waiting));
}

}  // namespace brakkovar
