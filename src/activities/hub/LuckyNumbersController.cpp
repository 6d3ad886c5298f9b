/*
 * Fills the dialog with one LuckyNumbersItem for each table row, counted from 1; the items then
 * report their own waiting prizes.
 */
#include "activities/hub/LuckyNumbersController.h"

#include "activities/hub/LuckyNumbersItem.h"
#include "activities/rewards/RowPool.h"
#include "data/tables/LuckyNumbersData.h"

namespace brakkovar {

BRAK_COMPONENT(LuckyNumbersController);

void LuckyNumbersController::Describe(Fields& fields) {
  HubActivity::Describe(fields);
  BRAK_FIELDS(fields, contentTran, ySpacing);
}

void LuckyNumbersController::Build() {
  for (int id = 1; id <= LuckyNumbersData::Instance().DataRow; ++id) {
    // Rows run downwards from zero: with a spacing of 85, row 3 lies at y = -170.
    const Vec3 place{0, -ySpacing * static_cast<float>(id - 1), 0};
    SpawnRow<LuckyNumbersItem>("LuckyNumbersItem", *contentTran, fmt::format("LuckyNumbersItem{}", id), place)
        ->Init(id);
  }
}

}  // namespace brakkovar
