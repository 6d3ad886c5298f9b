// Lays its children out in a row, a column, a grid, side-by-side pages or a circle, from where the first one
// is.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

class Grid : public Component {
 public:
  BRAK_NESTED_ENUM(Arrangement, Horizontal, Vertical, Grid, Page, Circle);

  // Returns the new local positions in the order of placing; none when nothing could be placed.
  std::vector<Vec3> ApplySortEffect();
  static bool SortByName(const Ref<Node>& a, const Ref<Node>& b) { return a->Name() < b->Name(); }

  void Describe(Fields& fields) override;

  float cellWidth = 200;
  float cellHeight = 200;
  int PageCount = -1;  // after the last layout in pages

 private:
  using Nodes = std::vector<Ref<Node>>;

  std::vector<Vec3> InLine(Nodes& children) const;
  std::vector<Vec3> InPages(const Nodes& children, int columns, int perPage) const;
  std::vector<Vec3> InCircle(int count) const;

  Arrangement arrangement = Arrangement::Horizontal;
  int GridWidthNum = 0;
  float radiu = 10;
  Vec3 centerPos = kZero;
  int EachPageItemWidthNum = 0;
  int EachPageItemNum = 0;
  bool sortedByName = false;
  bool IsInOrder = true;         // to the right, or downward
  bool IsMiddleInOrder = false;  // centred on the first child's place
};

}  // namespace brakkovar
