/*
 * Adds up the lengths of the groups in a level's Content; a group listed twice counts twice.
 */
#include "data/tables/GameLevelData.h"

#include "data/tables/ItemGroupData.h"

namespace brakkovar {

float GameLevelData::GetLevelLen(int levelId) const {
  float length = 0;
  for (const int group : List<int>("Content", levelId)) {
    length += ItemGroupData::Instance().GetGroupLen(group);
  }
  return length;
}

}  // namespace brakkovar
