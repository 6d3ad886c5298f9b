// The tutorial's speech bubbles.
#pragma once

#include "data/tables/IData.h"
#include "engine/core/Math.h"

namespace brakkovar {

// Each getter reads one cell of the bubble's row; a missing text reads as empty, while a missing
// flag or scale throws.
class GuideTextData : public DesignTable<GuideTextData> {
 public:
  bool GetIsShow(int id) const { return Flag("IsShow", id); }
  const std::string& GetText(int id) const { return Text("Text", id); }
  float GetXScale(int id) const { return Float("XScale", id); }

  Vec3 GetPosition(int id) const;
};

}  // namespace brakkovar
