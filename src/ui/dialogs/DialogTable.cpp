/*
 * Holds one constant row for each dialog type and answers two questions from it: how a type looks
 * and takes input once it is current, and which dialogs a scene creates in what order. Empty
 * braces mean different things by column: for input or backdrop they leave what the previous
 * dialog set, while for a scene they give step 0, so the dialog is not created there. Where
 * FirstDialog to FourthDialog come with a backdrop, its tier is the same number, 1 to 4.
 */
#include "ui/dialogs/DialogTable.h"

#include <algorithm>

namespace brakkovar {
namespace {

using enum UISceneModuleType;
using enum MaskType;

// The canvas is given for each scene separately, as a dialog may lie on different ones: Strength
// is on First in the menu scene and on Second in the race scene.
constexpr Canvas kUI = Canvas::UI;
constexpr Canvas kFirst = Canvas::First;
constexpr Canvas kSecond = Canvas::Second;
constexpr Canvas kThird = Canvas::Third;
// Flips the picture from left to right. It acts on the picture's scale alone, so it would change
// nothing in a row whose backdrop is BlackBG.
constexpr bool kMirrored = true;

// Type, input, backdrop, menu scene, race scene.
constexpr DialogKind kKinds[] = {
    {MainInterface, EventLayer::UI, {{ImageBG, 0}}, {1, kUI}, {}},
    {LevelSelect, EventLayer::UI, {{ImageBG, 0}}, {2, kUI}, {}},
    {PropertyDisplay, {}, {{ImageBG, 0}}, {4, kFirst}, {8, kFirst}},
    {Activity, EventLayer::FirstDialog, {{ImageBG, 1}}, {8, kFirst}, {}},
    {CharacterDetail, EventLayer::SecondDialog, {{ImageBG, 2, kMirrored}}, {7, kFirst}, {14, kFirst}},
    {Shop, EventLayer::ThirdDialog, {{ImageBG, 3}}, {9, kFirst}, {9, kFirst}},
    {Strength, EventLayer::ThirdDialog, {{ImageBG, 3}}, {11, kFirst}, {20, kSecond}},
    {LevelInfo, EventLayer::FirstDialog, {{ImageBG, 1, kMirrored}}, {6, kFirst}, {}},
    {DoubleCoin, EventLayer::FirstDialog, {{BlackBG, 1}}, {10, kFirst}, {}},
    {Setting, EventLayer::FirstDialog, {{ImageBG, 1}}, {20, kSecond}, {}},
    {ZeltorZhaohuan, EventLayer::ThirdDialog, {{ImageBG, 3}}, {21, kSecond}, {}},
    {ExitGame, EventLayer::FirstDialog, {{ImageBG, 1}}, {22, kSecond}, {}},
    {LockTip, EventLayer::FirstDialog, {{ImageBG, 1}}, {36, kSecond}, {}},
    {OneKeyToFullLevel, EventLayer::ThirdDialog, {{Both, 3}}, {23, kSecond}, {18, kSecond}},
    {Complain, EventLayer::FirstDialog, {{ImageBG, 1}}, {24, kSecond}, {}},
    {Turnplate, EventLayer::SecondDialog, {{ImageBG, 2}}, {25, kSecond}, {}},
    {SmashEgg, EventLayer::SecondDialog, {{ImageBG, 2}}, {26, kSecond}, {}},
    {ConvertCenter, EventLayer::SecondDialog, {{ImageBG, 2}}, {27, kSecond}, {}},
    {ExchangeActivity, EventLayer::SecondDialog, {{ImageBG, 2}}, {28, kSecond}, {}},
    {SignIn, EventLayer::FirstDialog, {{ImageBG, 1}}, {5, kSecond}, {}},
    {ZeltorFamily, EventLayer::FirstDialog, {{BlackBG, 1}}, {33, kSecond}, {}},
    {Achievement, EventLayer::SecondDialog, {{ImageBG, 2}}, {32, kSecond}, {}},
    {DayTask, EventLayer::FirstDialog, {}, {}, {}},
    {DailyMission, EventLayer::FirstDialog, {{ImageBG, 1}}, {34, kSecond}, {}},
    {ShopSecondSure, EventLayer::FourthDialog, {{Both, 4}}, {35, kSecond}, {19, kSecond}},
    {PlayerLevel, EventLayer::FourthDialog, {{ImageBG, 4}}, {}, {}},
    {LuckyNumbers, EventLayer::SecondDialog, {{ImageBG, 2}}, {29, kSecond}, {}},
    {GamePlayingActivity, EventLayer::SecondDialog, {{ImageBG, 2}}, {30, kSecond}, {}},
    {ClearanceRedPaper, EventLayer::SecondDialog, {{ImageBG, 2}}, {31, kSecond}, {}},
    {HuaFeiDisplay, EventLayer::ThirdDialog, {{ImageBG, 3}}, {37, kThird}, {}},
    {HistoricHuaFeiDisplay, EventLayer::ThirdDialog, {{ImageBG, 3}}, {38, kThird}, {}},
    {PhoneNumberInput, EventLayer::ThirdDialog, {{ImageBG, 3}}, {39, kThird}, {}},
    {GiftPackage, EventLayer::FourthDialog, {{Both, 4}}, {40, kThird}, {21, kThird}},
    {SignInReward, EventLayer::SecondDialog, {{Both, 2}}, {41, kThird}, {}},
    {TurnplateAward, EventLayer::ThirdDialog, {{Both, 3}}, {42, kThird}, {}},
    {DailyMissionReward, EventLayer::ThirdDialog, {{Both, 3}}, {44, kThird}, {}},
    {AwardItemBox, EventLayer::ThirdDialog, {{Both, 3}}, {43, kThird}, {}},
    {CommonGift, EventLayer::ThirdDialog, {{Both, 3}}, {46, kThird}, {}},
    {CommonGiftAward, EventLayer::ThirdDialog, {{Both, 3}}, {47, kThird}, {}},
    {NewPlayerGift, EventLayer::ThirdDialog, {{Both, 3}}, {12, kFirst}, {}},
    {ThreeStar, EventLayer::FirstDialog, {{BlackBG, 1}}, {13, kFirst}, {}},
    {FourStar, EventLayer::FirstDialog, {{BlackBG, 1}}, {14, kFirst}, {}},
    {PassGift, EventLayer::FirstDialog, {{BlackBG, 1}}, {15, kFirst}, {}},
    {PassReward, {}, {}, {}, {}},
    {DiscountGift, EventLayer::ThirdDialog, {{Both, 3}}, {16, kFirst}, {}},
    {LevelGift, EventLayer::FirstDialog, {{BlackBG, 1}}, {}, {15, kFirst}},
    {ProtectShield, EventLayer::FirstDialog, {{BlackBG, 1}}, {}, {16, kFirst}},
    {MonthCardGift, EventLayer::ThirdDialog, {{Both, 3}}, {18, kFirst}, {}},
    {MonthCardGiftReward, EventLayer::ThirdDialog, {{Both, 3}}, {19, kFirst}, {}},
    {GamePlayerUI, EventLayer::UI, {{ImageBG, 0}}, {}, {2, kUI}},
    {GamePause, EventLayer::FirstDialog, {{BlackBG, 1}}, {}, {10, kFirst}},
    {GameRank, EventLayer::FirstDialog, {{BlackBG, 1}}, {}, {11, kFirst}},
    {GameReborn, EventLayer::FirstDialog, {{BlackBG, 1}}, {}, {12, kFirst}},
    {GameEndingScore, EventLayer::FirstDialog, {{ImageBG, 1}}, {}, {13, kFirst}},
    {GamePassedGfit, EventLayer::ThirdDialog, {{Both, 3}}, {45, kThird}, {17, kSecond}},
    {HintInGame, EventLayer::Nothing, {}, {}, {6, kUI}},
    {GameResume, EventLayer::Nothing, {{ImageBG, 0}}, {}, {7, kUI}},
    {GameSkill, EventLayer::Nothing, {{ImageBG, 0}}, {}, {3, kUI}},
    {UIGuide, EventLayer::Guide, {{Both, 4}}, {3, kThird}, {5, kThird}},
    {RemoveAds, EventLayer::ThirdDialog, {{Both, 3}}, {17, kFirst}, {}},
};

}  // namespace

// Searches the rows from the top and returns the first match, so a second row for the same type
// would never be found here. The pointer leads into the constant table and stays valid for the
// whole run. Types without a step in either scene, such as DayTask, are found as well.
const DialogKind* FindDialogKind(UISceneModuleType type) {
  const DialogKind* found = std::ranges::find(kKinds, type, &DialogKind::type);
  return found != std::end(kKinds) ? found : nullptr;
}

std::vector<DialogKind> DialogKindsOf(SceneType scene) {
  // Both the filter and the sort look at a row through this projection, so they see only its step
  // in the wanted scene. In() takes any scene other than UIScene as the race.
  const auto stepOf = [scene](const DialogKind& kind) { return kind.In(scene).step; };
  std::vector<DialogKind> kinds;
  // Drops the rows with step 0. For the race scene MainInterface goes, while GamePlayerUI stays
  // with step 2.
  std::ranges::copy_if(
      kKinds, std::back_inserter(kinds), [](int step) { return step > 0; }, stepOf);
  // The rows of the table are not in order of creation: the menu scene begins with MainInterface
  // 1, LevelSelect 2, UIGuide 3 and PropertyDisplay 4, though UIGuide stands near the table's end.
  // Gaps in the numbers do not matter to the sort. Equal steps within one scene would come out in
  // no fixed order, as this sort is not stable, so a new row needs a number of its own.
  std::ranges::sort(kinds, {}, stepOf);
  return kinds;
}

}  // namespace brakkovar
