// Every offer, gift and pay point. The gift configuration has an entry under each member's name.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(PayType, NewPlayerGift = 1, MultiCoin, RewardsGift3Stars, RewardsGift4Stars, PowerGift, CoinGift,
          Jewel20Gift, JewelGift, RewardsGift5Stars, DiscountGift, CharactersGift, OneKey2FullLV,
          InnerGameGift, Reborn, SheildGift, MonthCardGift, ZirozAveGift, Shop, FreeInnerGameGift, FreeReborn,
          ZeltZhaohuan, RemoveAds = 1000);

}  // namespace brakkovar
