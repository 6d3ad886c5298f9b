// Both scenes with the real framework, backdrop, loading page and tutorial, but a plain probe for each
// dialog.
#pragma once

#include "data/services/GlobalConst.h"
#include "support/Testing.h"
#include "support/Touch.h"
#include "ui/dialogs/Dialog.h"

namespace brakkovar {

// What the probes' buttons and the connected roles have been asked to do, in order.
std::vector<std::string>& Heard();

class Stage : public testing::Test {
 protected:
  // Where every probe has its buttons "Sure", "Other" and "Close".
  static constexpr Vec2 kSure{100, -100};
  static constexpr Vec2 kOther{-100, -100};
  static constexpr Vec2 kClose{200, 150};

  Stage();

  // These return once the loading page has gone.
  static void Boot();
  static void ChangeScene(SceneType scene);
  // Lets the dialog come to rest.
  static void Open(UISceneModuleType type);

  static UISceneModuleType Current() { return Dialogs().CurBoxType(); }
  static Node& NodeOf(UISceneModuleType type) { return Dialogs().DialogOf(type)->GetNode(); }
  static std::vector<std::string> TakeHeard() { return std::exchange(Heard(), {}); }

  static inline bool isRacePaused = false;

 private:
  struct Race;
};

}  // namespace brakkovar
