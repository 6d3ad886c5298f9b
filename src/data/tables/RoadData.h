// The way-points of each road loop, in driving order.
#pragma once

#include "data/tables/IData.h"
#include "engine/core/Math.h"

namespace brakkovar {

class RoadData : public DesignTable<RoadData> {
 public:
  const std::string& GetNote(int id) const { return Text("Note", id); }
  const std::string& GetType(int id) const { return Text("Type", id); }
  const std::string& GetContent(int id) const { return Text("Content", id); }

  std::vector<Vec3> GetPointList(int id) const;
};

}  // namespace brakkovar
