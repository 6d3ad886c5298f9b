// How each level is raced: its mode, road, laps, opponents and item groups. The row id is the level.
#pragma once

#include "data/tables/IData.h"

namespace brakkovar {

class GameLevelData : public DesignTable<GameLevelData> {
 public:
  const std::string& GetNode(int id) const { return Text("Note", id); }
  const std::string& GetContent(int id) const { return Text("Content", id); }
  std::vector<std::string> GetGroupIDList(int id) const { return List<std::string>("Content", id); }
  // The time budget, in seconds, of elimination and time-limit races.
  int GetUseTime(int id) const { return Int("UseTime", id); }
  int GetCircleCount(int id) const { return Int("CircleCount", id); }
  const std::string& GetStrOpponent(int id) const { return Text("OpponentList", id); }
  std::vector<int> GetOpponentList(int id) const { return List<int>("OpponentList", id); }
  // The name of a GameLevelModel.
  const std::string& GetGameLevelModel(int id) const { return Text("GameLevelModel", id); }
  const std::string& GetSceneType(int id) const { return Text("SceneType", id); }
  const std::string& GetRoadModelName(int id) const { return Text("RoadModelName", id); }
  const std::string& GetRoadPointID(int id) const { return Text("RoadPointID", id); }

  // The lengths of the level's item groups, added up.
  float GetLevelLen(int levelId) const;
};

}  // namespace brakkovar
