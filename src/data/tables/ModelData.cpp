#include "data/tables/ModelData.h"

#include <algorithm>

#include "data/codecs/IDTool.h"

namespace brakkovar {

int ModelData::GetValidId(int id) {
  return IDTool::GetModelLevel(id) == 0 ? id + 1 : id;
}

int ModelData::GetUseModelDataCount() const {
  constexpr int kRowsPerFamily = 5;
  int count = 0;
  for (int family = 1; family <= DataRow / kRowsPerFamily; ++family) {
    if (GetIsUse(IDTool::GetModelId(family, 1))) ++count;
  }
  return count;
}

// A locked family shows the values of level 1 as its own, so its next level is 2.
int ModelData::NextLevelId(int id) const {
  return std::min(GetValidId(id) + 1, MaxLevelId(id));
}

int ModelData::MaxLevelId(int id) const {
  return IDTool::GetModelId(IDTool::GetModelType(id), GetMaxLevel(id));
}

}  // namespace brakkovar
