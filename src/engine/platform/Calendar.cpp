/*
 * Keeps a date and time as one count of ticks since the first day of year 1, and turns it into
 * fields and text and back. Arithmetic works on the count alone, and std::chrono derives the
 * fields each time they are asked for. Calendar::Now reads the machine's local time until Set is
 * called; from then on it adds Time::RealNow to a stored start.
 */
#include "engine/platform/Calendar.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/Time.h"

namespace brakkovar {
namespace {

namespace chrono = std::chrono;

using TickCount = chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day DayOf(std::int64_t ticks) {
  return kFirstDay + chrono::floor<chrono::days>(TickCount(ticks));
}

DateTime MachineTime() {
  const auto now = chrono::system_clock::now();
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The system clock counts in UTC. Adding the zone's offset, daylight saving included, gives the
  // time on a local wall clock.
  const auto sinceFirstDay = chrono::floor<TickCount>(now) - kFirstDay + chrono::seconds(local.tm_gmtoff);
  return DateTime(sinceFirstDay.count());
}

// What the clock that follows the frames showed when the engine started.
std::optional<DateTime> virtualStart;

}  // namespace

// Fields are added up without a check, so an hour of 25 becomes 1 o'clock on the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : ticks(TickCount(chrono::sys_days(chrono::year(year) / month / day) - kFirstDay + chrono::hours(hour) +
                      chrono::minutes(minute) + chrono::seconds(second))
                .count()) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::size_t kDateLength = 10;
  std::string full(text);
  // A bare date means midnight.
  if (full.size() == kDateLength) full += " 00:00:00";
  if (full.size() > kDateLength && full[kDateLength] == 'T') full[kDateLength] = ' ';

  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Fields that the text does not reach stay 0.
  std::sscanf(full.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
  // Whatever is malformed or out of range comes back as another text.
  const DateTime parsed(year, month, day, hour, minute, second);
  // An hour of 25 prints as 01 on the next day and so differs from the input. Trailing characters
  // are caught in the same way.
  return year >= 1 && parsed.ToString() == full ? std::optional(parsed) : std::nullopt;
}

std::string DateTime::ToString() const {
  // Taking off the ticks of the date leaves the time of day, and fractions of a second do not
  // reach the text.
  const chrono::hh_mm_ss time(TickCount(ticks - Date().ticks));
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

int DateTime::Year() const {
  return static_cast<int>(DayOf(ticks).year());
}

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(DayOf(ticks).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(DayOf(ticks).day()));
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Rounds to the nearest tick; a negative number goes back in time.
  return DateTime(ticks + std::llround(seconds * kTicksPerSecond));
}

DateTime DateTime::AddDays(double days) const {
  return DateTime(ticks + std::llround(days * kTicksPerDay));
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

double DateTime::DaysSince(DateTime earlier) const {
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerDay;
}

DateTime Calendar::Now() {
  return virtualStart ? virtualStart->AddSeconds(Time::RealNow()) : MachineTime();
}

void Calendar::Set(DateTime now) {
  // Takes off the time already run, which Now adds again. Set at 40 seconds, the start lies 40
  // seconds before `now`, and 5 seconds later Now gives `now` plus 5.
  virtualStart = now.AddSeconds(-Time::RealNow());
}

}  // namespace brakkovar
