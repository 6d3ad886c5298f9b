// A row of dots, one for each page, and a marker on the current one.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

class Grid;

class PagePoint : public Component {
 public:
  // The first call also builds the dots.
  void Init(int pageNum, int pageIndex, bool firstInit);
  void PrePage() { MoveTo(curPageIndex - 1); }
  void NextPage() { MoveTo(curPageIndex + 1); }

  void Describe(Fields& fields) override;

 private:
  void BuildDots(int pageNum);
  void MoveTo(int pageIndex);

  Ref<Node> tranCurPage;
  Ref<Node> goBackImage;
  Ref<Grid> gird;
  std::vector<Vec3> backPos;
  int curPageIndex = 0;
};

}  // namespace brakkovar
