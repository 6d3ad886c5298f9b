/*
 * Serializes the live JSON and writes it to OnlineActivity, passing on the write's result.
 */
#include "data/tables/OnlineActivityData.h"

#include "data/codecs/Json.h"
#include "data/save/FileTool.h"

namespace brakkovar {

bool OnlineActivityData::SaveData() const {
  return FileTool::createORwriteFile("OnlineActivity", Json::Serialize(liveJsonData));
}

}  // namespace brakkovar
