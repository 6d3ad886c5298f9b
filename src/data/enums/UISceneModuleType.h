// Every screen and pop-up. A member's name is also the name of the dialog's asset.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

// Gives each screen and pop-up a number beside its name. Counting starts at 0 and jumps twice:
// ZeltorFamily is 20 and Achievement 22, SignInReward is 34 and TurnplateAward 36, so 21 and 35
// belong to no screen. A member inserted after TurnplateAward shifts the numbers of all that
// follow it.
BRAK_ENUM(UISceneModuleType, MainInterface, LevelSelect, PropertyDisplay, Activity, CharacterDetail, Shop,
          Strength, LevelInfo, DoubleCoin, Setting, ZeltorZhaohuan, ExitGame, LockTip, OneKeyToFullLevel,
          Complain, Turnplate, SmashEgg, ConvertCenter, ExchangeActivity, SignIn, ZeltorFamily,
          Achievement = 22, DayTask, DailyMission, ShopSecondSure, PlayerLevel, LuckyNumbers,
          GamePlayingActivity, ClearanceRedPaper, HuaFeiDisplay, HistoricHuaFeiDisplay, PhoneNumberInput,
          GiftPackage, SignInReward, TurnplateAward = 36, DailyMissionReward, AwardItemBox, CommonGift,
          CommonGiftAward, NewPlayerGift, ThreeStar, FourStar, PassGift, PassReward, DiscountGift, LevelGift,
          ProtectShield, MonthCardGift, MonthCardGiftReward, GamePlayerUI, GamePause, GameRank, GameReborn,
          GameEndingScore, GamePassedGfit, HintInGame, GameResume, GameSkill, UIGuide, RemoveAds);

}  // namespace brakkovar
