/*
 * Pauses the race while the player chooses how to go on. Continuing, by button or back key, hides
 * this dialog and opens the resume dialog. Restarting has to be paid for, and leaving loads the
 * main menu.
 */
#include "racescreens/GamePauseControllor.h"

#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "offers/GiftPackageControllor.h"
#include "race/control/GameController.h"
#include "ui/flow/LoadingPage.h"

namespace brakkovar {

BRAK_COMPONENT(GamePauseControllor);

void GamePauseControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_ACTIONS(fields, ContinueBtnOnClick, RestartBtnOnClick, BackMainUIBtnOnClick);
}

void GamePauseControllor::Show() {
  Dialog::Show();
  GetNode().SetLocalPosition(ShowPosV2());
  GameController::Instance()->PauseGame();
}

// Leaves the race paused: the GameResume dialog calls ResumeGame when its count ends.
void GamePauseControllor::Hide() {
  GetNode().SetActive(false);
  GetNode().SetLocalPosition(GlobalConst::LeftHidePos);
  Dialogs().HideModule(Type());
  Dialogs().ShowModule(UISceneModuleType::GameResume);
}

void GamePauseControllor::ContinueBtnOnClick() {
  PlayClickSound();
  Hide();
}

void GamePauseControllor::RestartBtnOnClick() {
  PlayClickSound();
  // A restart costs one Strength. If it cannot be spent, the gift dialog opens and this one is not
  // hidden.
  if (PlayerData::Instance().Spend(ItemType::Strength, 1)) {
    GameController::Instance()->RestartGame();
  } else {
    GiftPackageControllor::Instance()->Show(PayType::PowerGift);
  }
}

void GamePauseControllor::BackMainUIBtnOnClick() {
  PlayClickSound();
  LoadingPage::Instance()->LoadMenus(UISceneModuleType::MainInterface);
}

}  // namespace brakkovar
