// The local date and time, from the machine's clock or from one that follows the engine's frames.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brakkovar {

// A moment on the wall clock, counted in ticks of 100 ns from the start of 1 January of the year 1.
class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 24 * 60 * 60;

  DateTime() = default;
  explicit DateTime(std::int64_t ticks) : ticks(ticks) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // Reads "2024-03-15 09:30:00", also with a 'T' in the middle or without the time.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToString() const;

  std::int64_t Ticks() const { return ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  // The midnight that began this day.
  DateTime Date() const { return DateTime(ticks - ticks % kTicksPerDay); }

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;
  double SecondsSince(DateTime earlier) const;
  double DaysSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t ticks = 0;
};

class Calendar {
 public:
  static DateTime Now();
  // From here on the machine's clock is ignored: it is `now`, and time passes with the frames.
  static void Set(DateTime now);
};

}  // namespace brakkovar
