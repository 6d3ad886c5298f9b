/*
 * Splits a road's Content at '^' into points and each point at kPartSeparator into coordinates,
 * keeping the order of the text.
 */
#include "data/tables/RoadData.h"

#include "data/codecs/ConvertTool.h"

namespace brakkovar {

std::vector<Vec3> RoadData::GetPointList(int id) const {
  std::vector<Vec3> points;
  for (const std::string& point : TextCodec::ParseList<std::string>(GetContent(id), '^')) {
    points.push_back(ConvertTool::StringToVector3(point, TextCodec::kPartSeparator));
  }
  return points;
}

}  // namespace brakkovar
