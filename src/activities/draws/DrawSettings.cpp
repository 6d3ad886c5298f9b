/*
 * Picks the wait by the number of tries used, with the last entry serving all later ones: with 60
 * and 300, a fifth try waits 300.
 */
#include "activities/draws/DrawSettings.h"

#include <algorithm>

#include "data/save/PlayerData.h"

namespace brakkovar {

int DrawSettings::GetIntervalTime() {
  const auto intervals = TextCodec::ParseList<int>(GetProperty("IntervalTime").ToText());
  const int uses = std::max(std::invoke(record.getUses, PlayerData::Instance()), 0);
  return intervals.at(std::min<std::size_t>(uses, intervals.size() - 1));
}

}  // namespace brakkovar
