// The seven-day sign-in. A day is the 24 hours after the last sign-in, not a date; missing one, or finishing
// the seventh, starts the streak again. Init decides GlobalConst::IsSignIn.
#pragma once

#include <vector>

#include "engine/platform/Calendar.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;
class SignInItem;
class Sprite;

class SignInControllor : public Dialog<SignInControllor> {
 public:
  void Init() override;
  void Show() override;
  // May open a step of the tutorial.
  void Hide() override;

  void SignInOnClick();
  // The player has closed the pop-up with today's rewards.
  void SetSignIn();

  void Describe(Fields& fields) override;

 private:
  void ReadStreak();
  void InitData();
  void ShowSignedState();

  Ref<Sprite> goSignInButton;
  Ref<Node> goCloseButton;
  Ref<GlyphonTextMesh> SignInBtnText;
  Ref<SignInItem> toDaySignInItem;
  Ref<SignInItem> nextDaySignInItem;
  std::vector<Ref<SignInItem>> weekItems;
  Ref<Node> todayMarker;  // behind one of the week's items

  DateTime nowTime;     // when the dialog was created
  int SignInCount = 0;  // the days of the streak before today
};

}  // namespace brakkovar
