// The missions that a level can set.
#pragma once

#include "data/enums/ItemType.h"
#include "data/enums/MissionType.h"
#include "data/tables/IData.h"

namespace brakkovar {

class MissionData : public DesignTable<MissionData> {
 public:
  const std::string& GetIcon(int id) const { return Text("Icon", id); }
  MissionType GetMissionType(int id) const { return Enum<MissionType>("MissionType", id); }
  // The text shown during the race.
  const std::string& GetGameDes(int id) const { return Text("GameDes", id); }
  // The text shown on the briefing.
  const std::string& GetDesc(int id) const { return Text("Desc", id); }
  ItemType GetItemType(int id) const { return Enum<ItemType>("ItemType", id); }
};

}  // namespace brakkovar
