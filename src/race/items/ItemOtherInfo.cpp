/*
 * Carries item settings between the group table's text and the components. Reading and writing
 * must agree on the order of the fields and on which component is tried first.
 */
#include "race/items/ItemOtherInfo.h"

#include <fmt/core.h>

#include "data/codecs/ConvertTool.h"
#include "data/codecs/TextCodec.h"
#include "engine/core/Strings.h"
#include "race/items/GuideItem.h"
#include "race/items/RandomProp.h"

namespace brakkovar {

const ItemOtherInfo& ItemOtherInfo::Instance() {
  static constexpr ItemOtherInfo kInstance;
  return kInstance;
}

void ItemOtherInfo::SetOtherInfoOfTrans(const Node& item, std::string_view otherInfo) const {
  // An item without text keeps the settings it already has.
  if (otherInfo.empty()) return;
  const auto number = [&](std::size_t index) {
    return TextCodec::Parse<int>(Split(otherInfo, '&').at(index));
  };
  if (const Ref<GuideItem> guide = item.GetComponent<GuideItem>()) {
    // Takes the second field alone; the id that CreateOtherInfo writes first is not read back for
    // a guide.
    guide->curStep = static_cast<GameGuideStep>(number(1));
  } else if (const Ref<RandomProp> box = item.GetComponent<RandomProp>()) {
    // "7&3" gives the box id 7 and propId 3.
    box->id = number(0);
    box->propId = number(1);
  }
}

std::string ItemOtherInfo::CreateOtherInfo(const Node& item) const {
  if (const Ref<GuideItem> guide = item.GetComponent<GuideItem>()) {
    return fmt::format("{}&{}", guide->id, static_cast<int>(guide->curStep));
  }
  if (const Ref<RandomProp> box = item.GetComponent<RandomProp>()) {
    return fmt::format("{}&{}", box->id, box->propId);
  }
  return {};
}

std::string ItemOtherInfo::VectorToString(Vec3 vector) const {
  // Keeps one decimal, so finer differences are lost: (1, 2.5, 0) becomes "1.0* 2.5* 0.0".
  return fmt::format("{:.1f}* {:.1f}* {:.1f}", vector.x, vector.y, vector.z);
}

Vec3 ItemOtherInfo::StringToVector(std::string_view text) const {
  return ConvertTool::StringToVector3(text, '*');
}

}  // namespace brakkovar
