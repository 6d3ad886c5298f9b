// The courses of the endless mode, numbered from 1.
#pragma once

#include "data/tables/IData.h"

namespace brakkovar {

class WuJingScenepathData : public DesignTable<WuJingScenepathData> {
 public:
  const std::string& GetSceneName(int id) const { return Text("SceneName", id); }
  const std::string& GetPathModelName(int id) const { return Text("PathModelName", id); }
  int GetPathID(int id) const { return Int("PathId", id); }
  // The seconds for the first lap, how many fewer for each lap after it, and the fewest.
  float GetInitTime(int id) const { return Float("InitTime", id); }
  float GetReduceTime(int id) const { return Float("ReduceTime", id); }
  float GetMinTime(int id) const { return Float("MinTime", id); }
};

}  // namespace brakkovar
