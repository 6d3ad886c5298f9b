// The texts in which the item-group table holds an item's settings ("id&value") and vectors.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace brakkovar {

class ItemOtherInfo {
 public:
  static const ItemOtherInfo& Instance();

  void SetOtherInfoOfTrans(const Node& item, std::string_view otherInfo) const;
  std::string CreateOtherInfo(const Node& item) const;
  std::string VectorToString(Vec3 vector) const;
  Vec3 StringToVector(std::string_view text) const;
};

}  // namespace brakkovar
