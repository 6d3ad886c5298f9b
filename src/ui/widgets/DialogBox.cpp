/*
 * Shows a message at its parent's origin and counts down frame by frame until it hides the box; a
 * click hides it at once.
 */
#include "ui/widgets/DialogBox.h"

#include "data/services/GlobalConst.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "ui/Roles.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

BRAK_COMPONENT(DialogBox);

void DialogBox::Describe(Fields& fields) {
  BRAK_FIELDS(fields, TextInfo, TimeHideTime);
  BRAK_ACTIONS(fields, OnButtonClick);
}

void DialogBox::Init() {
  PublishInstance();
  GetNode().SetLocalPosition(GlobalConst::RightHidePos);
}

void DialogBox::ShowDialog(std::string text, float time) {
  GetNode().SetActive(true);
  GetNode().SetLocalPosition(kZero);
  TextInfo->SetText(std::move(text));
  TimeHideTime = time;
  // Restarting gives a new message its whole time, in place of what was left of the last one's.
  RestartRoutine("HideInTime", HideInTime());
}

void DialogBox::OnButtonClick() {
  Tween::Kill("DialogAni");
  Hide();
}

Routine DialogBox::HideInTime() {
  while (TimeHideTime > 0) {
    // While the race is paused, the loop goes on waiting but the time stands still.
    if (!RaceFlow::Get().IsPause()) TimeHideTime -= Time::Delta();
    co_await NextFrame();
  }
  Hide();
}

}  // namespace brakkovar
