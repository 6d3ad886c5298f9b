/*
 * Cuts off the label and parses the rest as a vector: "a*1*2*3" leaves "1*2*3".
 */
#include "data/tables/GuideTextData.h"

#include "data/codecs/ConvertTool.h"

namespace brakkovar {

// The cell is "label*x*y*z".
Vec3 GuideTextData::GetPosition(int id) const {
  const std::string_view cell = Text("Position", id);
  // Without a separator, npos + 1 wraps to 0 and the whole cell is parsed.
  return ConvertTool::StringToVector3(cell.substr(cell.find(TextCodec::kPartSeparator) + 1),
                                      TextCodec::kPartSeparator);
}

}  // namespace brakkovar
