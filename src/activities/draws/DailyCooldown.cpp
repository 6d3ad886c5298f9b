/*
 * Works out from the saved tries, day and wait start whether a draw may be made, and tells
 * listeners through two events. InitTimeRecover makes each check, and Use goes back through it to
 * start the next wait. isReady is set before an event is raised, since listeners may read it.
 */
#include "activities/draws/DailyCooldown.h"

#include "data/save/PlayerData.h"
#include "engine/platform/Calendar.h"

namespace brakkovar {
namespace {

constexpr const char* kCountdown = "Countdown";

template <class Accessor, class... Args>
auto Saved(Accessor accessor, Args... args) {
  return std::invoke(accessor, PlayerData::Instance(), args...);
}

}  // namespace

void DailyCooldown::InitTimeRecover() {
  StartDayIfNew();
  if (TriesLeft() == 0) {
    isReady = false;
    StopCountdown();
    StatusChanged.Raise(std::string(texts.usedUp));
    return;
  }
  // A try that is ready stays ready and raises no event, so callers refresh their own texts.
  if (isReady) return;

  const std::int64_t secondsLeft = settings.GetIntervalTime() - SecondsWaited();
  if (secondsLeft > 0) {
    Wait(secondsLeft);
  } else {
    BecomeReady();
  }
}

void DailyCooldown::Use() {
  const DrawRecord& record = settings.Record();
  // Cleared first, or InitTimeRecover would return early and start no wait.
  isReady = false;
  BadgeChanged.Raise(0);
  // The count goes up before the next wait is worked out, as the interval depends on it.
  Saved(record.setUses, Saved(record.getUses) + 1);
  Saved(record.setWaitStart, Calendar::Now().Ticks());
  InitTimeRecover();
}

int DailyCooldown::TriesLeft() const {
  return std::max(settings.GetTotalTime() - Saved(settings.Record().getUses), 0);
}

// Only a later day is new, so setting the clock back earns nothing.
void DailyCooldown::StartDayIfNew() const {
  const DrawRecord& record = settings.Record();
  const auto lastDay = DateTime::Parse(Saved(record.getDate));
  if (lastDay && Calendar::Now().Date() <= lastDay->Date()) return;
  Saved(record.setUses, 0);
  Saved(record.setWaitStart, Calendar::Now().Ticks());
  Saved(record.setDateToNow);
}

std::int64_t DailyCooldown::SecondsWaited() const {
  return Calendar::Now().Ticks() / DateTime::kTicksPerSecond -
         Saved(settings.Record().getWaitStart) / DateTime::kTicksPerSecond;
}

void DailyCooldown::Wait(std::int64_t seconds) {
  leftSecond = seconds;
  BadgeChanged.Raise(0);
  // A running countdown just takes over the new time; a second one would count twice as fast.
  if (std::exchange(isCounting, true)) return;
  owner.CallEvery(
      1, 1, [this] { Tick(); }, kCountdown);
  Tick();
}

void DailyCooldown::Tick() {
  if (leftSecond <= 0) return BecomeReady();
  // 125 seconds show as 2:05.
  StatusChanged.Raise(fmt::format("{}:{:02}", leftSecond / 60, leftSecond % 60));
  --leftSecond;
}

void DailyCooldown::BecomeReady() {
  isReady = true;
  StopCountdown();
  StatusChanged.Raise(std::string(texts.ready));
  BadgeChanged.Raise(1);
}

void DailyCooldown::StopCountdown() {
  isCounting = false;
  owner.CancelCalls(kCountdown);
}

}  // namespace brakkovar
