// The settings of the endless mode. The table has one row.
#pragma once

#include "data/tables/IData.h"

namespace brakkovar {

class WuJingConfigData : public DesignTable<WuJingConfigData> {
 public:
  static constexpr int kRow = 1;
  static constexpr int OverTakeInitExp = 20;
  static constexpr int OverTakeAddExp = 5;
  static constexpr int OverTakeMaxExp = 40;

  float GetInitTime(int id = kRow) const { return Float("InitTime", id); }
  float GetReduceTime(int id = kRow) const { return Float("ReduceTime", id); }
  float GetMinTime(int id = kRow) const { return Float("MinTime", id); }
  std::vector<int> GetOpponentList(int id = kRow) const { return List<int>("OpponentList", id); }
  // The item groups that line the endless road.
  std::vector<std::string> GetIDList(int id = kRow) const { return List<std::string>("IDList", id); }

  // The reward of the last threshold that the distance has passed, or else of the first.
  int GetJewelCountByDistance(float distance) const;
};

}  // namespace brakkovar
