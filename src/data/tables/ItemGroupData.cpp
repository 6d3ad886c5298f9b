/*
 * Turns a group's text into road items, parsing it anew on each call, and takes the length of the
 * group from its last item.
 */
#include "data/tables/ItemGroupData.h"

#include <stdexcept>

#include "data/codecs/ConvertTool.h"
#include "engine/core/Log.h"

namespace brakkovar {
namespace {

// "asset^position^rotation^scale^setting". The last two may be left out, and the last three may be empty.
ItemContentStru ParseItem(std::string_view text) {
  enum Field { kAsset, kPosition, kRotation, kScale, kSetting, kFieldCount };
  auto fields = Split(text, '^');
  // The rotation's field must be there even when it is empty: "car^1*0*5^" passes, "car^1*0*5"
  // throws.
  if (fields.size() <= kRotation) throw std::invalid_argument(fmt::format("\"{}\" is no road item", text));
  // Fields left out become empty, so the item keeps its default scale and an empty setting.
  fields.resize(kFieldCount);

  ItemContentStru item;
  item.prefabName = fields[kAsset];
  item.pos = ConvertTool::StringToVector3(fields[kPosition], TextCodec::kPartSeparator);
  if (!fields[kRotation].empty()) {
    const Vec4 turn = ConvertTool::StringToVector4(fields[kRotation], TextCodec::kPartSeparator);
    // The constructor takes w first.
    item.rotate = Quat(turn.w, turn.x, turn.y, turn.z);
  }
  if (!fields[kScale].empty()) {
    item.scale = ConvertTool::StringToVector3(fields[kScale], TextCodec::kPartSeparator);
  }
  item.otherInfo = fields[kSetting];
  return item;
}

}  // namespace

std::vector<ItemContentStru> ItemGroupData::GetContentList(int id) const {
  const std::string& content = GetContent(id);
  // An empty or missing cell gives an empty list, for which GetGroupLen then throws.
  if (content.empty()) {
    Log::Error("no content");
    return {};
  }
  std::vector<ItemContentStru> items;
  for (const std::string_view item : Split(content, TextCodec::kListSeparator)) {
    items.push_back(ParseItem(item));
  }
  return items;
}

float ItemGroupData::GetGroupLen(const std::vector<ItemContentStru>& list) {
  if (list.empty()) throw std::invalid_argument("an item group without items has no length");
  // The list is not sorted, so the farthest item must stand last: items at z 10, 40 and 30 give a
  // length of 30.
  return list.back().pos.z;
}

}  // namespace brakkovar
