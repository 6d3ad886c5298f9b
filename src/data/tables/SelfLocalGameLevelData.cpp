#include "data/tables/SelfLocalGameLevelData.h"

#include "data/save/FileTool.h"

namespace brakkovar {

void SelfLocalGameLevelData::CheckAndInitData() {
  // The file's line feed follows this carriage return, as the table format wants it.
  constexpr std::string_view kHeader =
      "Id,Note,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,RoadPointID\r";
  if (!FileTool::IsFileExists(FileName)) FileTool::createORwriteFile(FileName, kHeader);
  RefreshData();
}

void SelfLocalGameLevelData::RefreshData() {
  DataTable = CellGrid(FileTool::ReadFile(FileName, false).value_or(""));
}

std::string SelfLocalGameLevelData::GetProperty(std::string_view name, std::string_view id) const {
  const CellGrid::Cell* cell = DataTable.Find(name, id);
  return cell != nullptr ? cell->text : "";
}

}  // namespace brakkovar
