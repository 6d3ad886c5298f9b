/*
 * Looks up the row's PayCode and asks StorePrices for its price.
 */
#include "data/tables/PayData.h"

#include "engine/platform/Services.h"

namespace brakkovar {

float PayData::GetCost(TableRow id) const {
  return StorePrices::Get().PriceOf(GetPayCode(id));
}

}  // namespace brakkovar
