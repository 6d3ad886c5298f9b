// What the settings of the two daily draws have in common: so many tries a day, with a wait before each.
#pragma once

#include <cstdint>
#include <string>

#include "data/save/JsonStore.h"

namespace brakkovar {

class PlayerData;

// Where the save keeps a draw's day: the tries used, the day they were used on, and when the wait began.
struct DrawRecord {
  int (PlayerData::*getUses)();
  void (PlayerData::*setUses)(int);
  std::string (PlayerData::*getDate)();
  void (PlayerData::*setDateToNow)();
  std::int64_t (PlayerData::*getWaitStart)();
  void (PlayerData::*setWaitStart)(std::int64_t);
};

class DrawSettings : public JsonStore {
 public:
  // The seconds to wait before the next try of today.
  int GetIntervalTime();
  int GetTotalTime() { return ReadLenient<int>({"TotalTime"}); }

  const DrawRecord& Record() const { return record; }

 protected:
  explicit DrawSettings(const DrawRecord& record) : record(record) {}

 private:
  DrawRecord record;
};

}  // namespace brakkovar
