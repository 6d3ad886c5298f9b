// The lucky numbers of the endless run.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(LuckyNumbersType, One, Six, Eight, OneSixEight);

}  // namespace brakkovar
