// Where the ending screen's buttons lead.
#include "data/codecs/IDTool.h"
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "menus/heroes/OneKeyToFullLevelControllor.h"
#include "offers/AutoGiftChecker.h"
#include "offers/GiftPackageControllor.h"
#include "offers/PayJsonData.h"
#include "race/control/GameController.h"
#include "race/control/GameData.h"
#include "racescreens/results/GameEndingScoreControllor.h"
#include "ui/flow/LoadingPage.h"

namespace brakkovar {
namespace {

using Module = UISceneModuleType;

bool IsForeseen(AutomaticGiftName offer) {
  return AutoGiftChecker::ForeseeAutoGiftCheck(offer);
}

// A weak hero who has just lost a level is offered the top level.
bool IsOneKeyOfferDue() {
  if (PlatformSetting::IsPlainEdition()) return false;

  PlayerData& save = PlayerData::Instance();
  // The offer is for levels only, not for endless runs. A hero exactly at the limit still gets it.
  return !save.IsWuJinGameMode() && !GameData::Instance()->IsWin &&
         PayJsonData::Instance().GetIsActivedState(PayType::OneKey2FullLV) &&
         IDTool::GetModelLevel(save.GetSelectedModel()) <= AutoGiftChecker::MaxModelLevelOpenOneKeyToFull();
}

}  // namespace

// Goes straight to the main interface, past the offer and the lock tip. It doesn't test
// isButtonEnable, because SetButtonEnable switches the back key itself.
void GameEndingScoreControllor::Back() {
  PlayCloseSound();
  LoadingPage::Instance()->LoadMenus(Module::MainInterface);
}

void GameEndingScoreControllor::CloseOnClick() {
  if (!isButtonEnable) return;
  PlayCloseSound();
  goLevelMode->SetActive(false);
  StartRoutine(LeaveAfterOffer(&GameEndingScoreControllor::LeaveForMenu));
}

void GameEndingScoreControllor::LevelModeRestartOnClick() {
  if (!isButtonEnable) return;
  PlayClickSound();
  StartRoutine(LeaveAfterOffer(&GameEndingScoreControllor::LeaveForRestart));
}

void GameEndingScoreControllor::NextLevelOnClick() {
  if (!isButtonEnable) return;
  StartRoutine(LeaveAfterOffer(&GameEndingScoreControllor::LeaveForNextLevel));
}

void GameEndingScoreControllor::ClassicModeRestartOnClick() {
  if (!isButtonEnable) return;
  PlayClickSound();
  // No strength is spent here and no offer is made, unlike the restart of a level, which goes
  // through RestartCall.
  GameController::Instance()->RestartGame();
}

// Checks for the offer, waits frame by frame until its box counts as hidden, and only then takes
// the given way out. If no offer is due, the flag is already true and the wait ends at once.
Routine GameEndingScoreControllor::LeaveAfterOffer(Departure leave) {
  CheckAutoGift();
  while (!OneKeyToFullLevelControllor::Instance()->bOneKeyToFullLevelBoxIsHidden) co_await NextFrame();
  (this->*leave)();
}

void GameEndingScoreControllor::CheckAutoGift() {
  OneKeyToFullLevelControllor& offer = *OneKeyToFullLevelControllor::Instance();
  // Set before the box opens, because LeaveAfterOffer waits on this flag. A true left from an
  // earlier offer would let the scene change while the new one is on screen.
  offer.bOneKeyToFullLevelBoxIsHidden = !IsOneKeyOfferDue();
  if (offer.bOneKeyToFullLevelBoxIsHidden) return;
  offer.InitData(PlayerData::Instance().GetSelectedModel());
  Dialogs().ShowModule(Module::OneKeyToFullLevel);
}

void GameEndingScoreControllor::LeaveForMenu() {
  LoadingPage::Instance()->LoadMenus(showLockTip ? Module::LockTip : Module::MainInterface);
}

void GameEndingScoreControllor::LeaveForRestart() {
  // The restart is given up for the menus if the endless mode has to be announced or the big gift
  // is foreseen. No strength is spent then.
  if (showLockTip || IsForeseen(AutomaticGiftName::HuiKuiBigGift)) return LeaveForMenu();
  RestartCall();
}

void GameEndingScoreControllor::LeaveForNextLevel() {
  if (showLockTip || IsForeseen(AutomaticGiftName::HuiKuiBigGift)) return LeaveForMenu();
  // Either of these two offers makes the player stop at the level select; otherwise the level info
  // opens directly.
  const bool isOfferOnMap =
      IsForeseen(AutomaticGiftName::DoubleCoin) || IsForeseen(AutomaticGiftName::NewPlayerGift);
  LoadingPage::Instance()->LoadMenus(isOfferOnMap ? Module::LevelSelect : Module::LevelInfo);
}

void GameEndingScoreControllor::RestartCall() {
  // The race restarts only once the strength is paid. If it can't be, the power offer gets this
  // same method as its callback, so the payment is tried again instead of being skipped.
  if (PlayerData::Instance().Spend(ItemType::Strength, 1)) {
    GameController::Instance()->RestartGame();
  } else {
    GiftPackageControllor::Instance()->Show(PayType::PowerGift, [this] { RestartCall(); });
  }
}

}  // namespace brakkovar
