/*
 * Confirming saves the player data first and only then asks the engine to quit, so the save does
 * not depend on the shutdown; cancelling just hides the dialog.
 */
#include "menus/ExitGameControllor.h"

#include "data/save/PlayerData.h"
#include "engine/Engine.h"

namespace brakkovar {

BRAK_COMPONENT(ExitGameControllor);

void ExitGameControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_ACTIONS(fields, SureOnClick, CancelOnClick);
}

void ExitGameControllor::SureOnClick() {
  PlayerData::Instance().SaveData();
  Engine::RequestQuit();
}

void ExitGameControllor::CancelOnClick() {
  PlayClickSound();
  Hide();
}

}  // namespace brakkovar
