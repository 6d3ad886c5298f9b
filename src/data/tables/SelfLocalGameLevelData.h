// A designer's replacement for rows of GameLevelData, in a file of the data folder. It holds no cells until
// it is told to read that file, and a missing cell is not logged.
#pragma once

#include <string>
#include <string_view>

#include "data/codecs/TextCodec.h"
#include "data/services/SingletonBase.h"
#include "data/tables/CellGrid.h"

namespace brakkovar {

class SelfLocalGameLevelData : public SingletonBase<SelfLocalGameLevelData> {
 public:
  static constexpr std::string_view FileName = "SelfLocalGameLevelData.csv";

  // Creates the file, with its header line, if it is absent; then reads it.
  void CheckAndInitData();
  void RefreshData();

  int GetDataRow() const { return static_cast<int>(DataTable.RowIds().size()); }
  std::string GetProperty(std::string_view name, std::string_view id) const;
  std::string GetProperty(std::string_view name, int id) const {
    return GetProperty(name, std::to_string(id));
  }
  bool IsIDExist(int id) const { return !GetContent(id).empty(); }

  std::string GetNode(int id) const { return GetProperty("Note", id); }
  std::string GetContent(int id) const { return GetProperty("Content", id); }
  int GetUseTime(int id) const { return TextCodec::Parse<int>(GetProperty("UseTime", id)); }
  int GetCircleCount(int id) const { return TextCodec::Parse<int>(GetProperty("CircleCount", id)); }
  std::string GetStrOpponent(int id) const { return GetProperty("OpponentList", id); }
  std::string GetGameLevelModel(int id) const { return GetProperty("GameLevelModel", id); }
  std::string GetSceneType(int id) const { return GetProperty("SceneType", id); }
  std::string GetRoadModelName(int id) const { return GetProperty("RoadModelName", id); }
  std::string GetRoadPointID(int id) const { return GetProperty("RoadPointID", id); }

 private:
  CellGrid DataTable;
};

}  // namespace brakkovar
