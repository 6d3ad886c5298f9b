/*
 * Picks a tip by weight, walking the ids from 1 to DataRow, which must have no gaps.
 */
#include "data/tables/ReserveTables.h"

#include "engine/core/Random.h"

namespace brakkovar {

std::string TipsData::GetRandomContent() const {
  int total = 0;
  for (int id = 1; id <= DataRow; ++id) total += GetProportion(id);
  int draw = Random::Range(0, total);
  for (int id = 1; id <= DataRow; ++id) {
    // With weights 2 and 3, draws 0 and 1 give row 1, and 2 to 4 give row 2.
    draw -= GetProportion(id);
    if (draw < 0) return GetContent(id);
  }
  return {};
}

}  // namespace brakkovar
