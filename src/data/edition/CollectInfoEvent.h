// Where the game reports what the player does. No analytics service is attached, so events are discarded;
// only the level reports go to the host.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(GiftEventType, Activate, Auto, Show, Click, Pay);

class CollectInfoEvent {
 public:
  BRAK_NESTED_ENUM(EventType, SignIn, Turnplate, ConvertCenter = 3, Shop, DailyMission, Achievement, Complain,
                   Activity, Level_ = 12, Level_Quit, Player_WakeUp, Player_Upgrade, Strength_Buy, Dead,
                   Gift_5Start, Gift_ZeltBrother, Gift_BuyJewel, Gift_Coin, Gift_DoubleCoin, Gift_LimitTime,
                   Gift_Jewel, Gift_3Start, Gift_Light, Gift_NewPlayerGet, Gift_OneKeyFullLevel, Gift_Reborn,
                   Gift_Shield, Gift_Strengh, Gift_4Star, Prop_SpeedUp, Prop_Shield, Prop_FlyBomb, Guide,
                   Loading, Gift_MonthCardGift, Reward_MonthCard, CommonGift);
  using Params = std::vector<std::string>;

  static void SendEvent(EventType /*eventType*/, const Params& /*params*/ = {}) {}
  static void SendEvent(std::string_view /*eventName*/, const Params& /*params*/ = {}) {}
  static void SendGiftEvent(EventType /*eventType*/, GiftEventType /*type*/, const Params& /*params*/ = {}) {}
  static void SendEventWithCount(EventType /*eventType*/, int /*count*/, const Params& /*params*/ = {}) {}

  // The level is 0 for an endless run.
  static void StartLevel(int level);
  static void FailLevel(int level);
  static void FinishLevel(int level);
};

}  // namespace brakkovar
