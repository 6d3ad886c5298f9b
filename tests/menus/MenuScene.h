// The menu scene of a player who is past the tutorial and has signed in today.
#pragma once

#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "engine/platform/Calendar.h"
#include "support/Testing.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/UIBoxBase.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

class MenuScene : public testing::Test {
 public:
  static void PastTheTutorial(PlayerData& save) {
    // The tutorial's end is left unmarked, which keeps the automatic offers away.
    save.SetNewPlayerToFalse();
    for (const UIGuideType step : EnumValues<UIGuideType>()) save.SetUIGuideToFalse(step);
    save.SetCurrentChallengeLevel(7);
    save.SetSignInTimes(1);
    save.SetLastSignInDate(Calendar::Now().ToString());
    GlobalConst::IsSignIn = true;
  }

 protected:
  using enum UISceneModuleType;

  MenuScene() { PastTheTutorial(save); }

  void Boot() { game.Run("until MainInterface; wait 0.5"); }

  static Node& NodeOf(UISceneModuleType dialog, std::string_view path) {
    return *Dialogs().DialogOf(dialog)->GetNode().Find(path);
  }
  static bool Shows(UISceneModuleType dialog, std::string_view path) {
    return NodeOf(dialog, path).IsActiveInScene();
  }
  // Empty while it is hidden.
  static std::string TextOf(UISceneModuleType dialog, std::string_view path) {
    return Shows(dialog, path) ? NodeOf(dialog, path).GetComponent<GlyphonTextMesh>()->Text() : "";
  }

  Driver game;
  PlayerData& save = PlayerData::Instance();
};

}  // namespace brakkovar
