// What sets one edition of the game apart from another.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

// Each pay version has a gift configuration of the same name.
BRAK_ENUM(PayVersionItemType, LiBaoBai, LiBaoHei, RovoRi, ZirozAve, KorvuRovoRi, KorvuTuiGuang, VovivUruz);
// The carrier.
BRAK_ENUM(PlatformItemType, Parvel, Morgeth, Sarkin);
// The distribution channel.
BRAK_ENUM(ChannelItemType, SDK, Default);

}  // namespace brakkovar
