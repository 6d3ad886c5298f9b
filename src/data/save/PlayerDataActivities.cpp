/*
 * Stores the indexed lists of achievements, daily missions and clearance entries, and tells other
 * parts of the game when some of them change. Setters of whole lists write first and notify after,
 * so a listener that reads back finds the new list. Setters of one entry copy the list, replace
 * the entry and pass the copy to the whole-list setter, so both routes notify alike.
 */
#include "data/Roles.h"
#include "data/save/PlayerData.h"

namespace brakkovar {

bool PlayerData::IsIndex(int index, std::size_t size, std::string_view accessor) {
  // Refuses -1, and 3 in a list of 3. An empty list has no valid index.
  if (index >= 0 && static_cast<std::size_t>(index) < size) return true;
  if (accessor.empty()) {
    Log::Warning("Error Index !");
  } else {
    Log::Error("{} index is error", accessor);
  }
  return false;
}

template <class T>
bool PlayerData::ReplaceAt(std::vector<T>& list, int index, T value, std::string_view accessor) {
  if (!IsIndex(index, list.size(), accessor)) return false;
  list[index] = value;
  return true;
}

void PlayerData::SetAchievementIds(const IntList& ids) {
  Write(saved::kAchievementIds, ids);
  AchievementKeeper::Get().SetAchievementIds(ids);
}

void PlayerData::SetAchievementAreadyIsGet(const IntList& areadyIsGet) {
  Write(saved::kAchievementAlreadyIsGet, areadyIsGet);
  AchievementKeeper::Get().RefreshAlreadyDone(areadyIsGet);
}

void PlayerData::SetDailyMissionCurNum(const IntList& state) {
  // Leaves before the write as well, so a short list is neither stored nor announced.
  if (state.size() < 2) return;
  Write(saved::kDailyMissionCurNum, state);
  // Shares the event with SetDailyMissionState: handlers get the progress list from here and the
  // state list from there, with nothing in the argument to tell which.
  DailyMissionStateChangeEvent.Raise(state);
}

void PlayerData::SetDailyMissionState(const IntList& state) {
  Write(saved::kDailyMissionState, state);
  DailyMissionStateChangeEvent.Raise(state);
}

// A single entry is stored through the setter of its whole list, with all that that setter does.

void PlayerData::SetAchievementIds(int index, int value) {
  // ReplaceAt edits a copy, and a bad index ends the work before anything is stored.
  if (auto list = GetAchievementIds(); ReplaceAt(list, index, value)) SetAchievementIds(list);
}

void PlayerData::SetAchievementCurrentNum(int index, float value) {
  if (auto list = GetAchievementCurrentNum(); ReplaceAt(list, index, value)) SetAchievementCurrentNum(list);
}

void PlayerData::SetAchievementState(int index, int value) {
  if (auto list = GetAchievementState(); ReplaceAt(list, index, value)) SetAchievementState(list);
}

void PlayerData::SetAchievementAreadyIsGet(int index, int value) {
  if (auto list = GetAchievementAreadyIsGet(); ReplaceAt(list, index, value)) SetAchievementAreadyIsGet(list);
}

void PlayerData::SetDailyMissionCurNum(int index, int value) {
  if (auto list = GetDailyMissionCurNum(); ReplaceAt(list, index, value)) SetDailyMissionCurNum(list);
}

void PlayerData::SetDailyMissionState(int index, int value) {
  if (auto list = GetDailyMissionState(); ReplaceAt(list, index, value)) SetDailyMissionState(list);
}

void PlayerData::SetClearanceRedState(int index, int value) {
  if (auto list = GetClearanceRedState(); ReplaceAt(list, index, value, "SetClearanceRedState")) {
    SetClearanceRedState(list);
  }
}

void PlayerData::SetClearanceRedAlreadyIsGet(int index, int value) {
  if (auto list = GetClearanceRedAlreadyIsGet();
      ReplaceAt(list, index, value, "SetClearanceRedAlreadyIsGet")) {
    SetClearanceRedAlreadyIsGet(list);
  }
}

}  // namespace brakkovar
