/*
 * Bridges the gap between a pause and the running race. Showing the dialog switches the back key
 * off and starts the count; the end of the count resumes the race, switches the key on again and
 * hides the dialog.
 */
#include "racescreens/GameResumeControllor.h"

#include "race/control/GameController.h"
#include "racescreens/CountFromThree.h"
#include "ui/input/PublicSceneObject.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr CountLook kCountLook{.startScale = 2, .restScale = 1.2F, .tweenId = "ResumeCountDown"};

}  // namespace

BRAK_COMPONENT(GameResumeControllor);

void GameResumeControllor::Describe(Fields& fields) {
  Dialog::Describe(fields);
  BRAK_FIELDS(fields, textCountDown);
}

void GameResumeControllor::Show() {
  Dialog::Show();
  CountDown();
}

void GameResumeControllor::CountDown() {
  // Paired with the call in CountDownIECall. Without that one the back key would stay off during
  // the race.
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(false);
  StartRoutine(CountDownIE());
}

Routine GameResumeControllor::CountDownIE() {
  return CountFromThree(textCountDown, kCountLook, [this] { CountDownIECall(); });
}

void GameResumeControllor::CountDownIECall() {
  GameController::Instance()->ResumeGame();
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(true);
  Hide();
}

}  // namespace brakkovar
