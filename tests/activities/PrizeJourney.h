// A player past the tutorial, on the main screen, and what the tests of the prize dialogs ask of the game.
#pragma once

#include <string>

#include "data/save/PlayerData.h"
#include "driver/Driver.h"
#include "support/Testing.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/UIBoxBase.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {

class PrizeJourney : public testing::Test {
 protected:
  void Start() {
    save().SetNewPlayerToFalse();
    save().SetIsUIGuideEndToTrue();
    game.Run("until MainInterface; wait 1");
  }

  static PlayerData& save() { return PlayerData::Instance(); }
  static int Held(ItemType type) { return save().GetItemNum(type); }
  static std::string Current() { return EnumName(Dialogs().CurBoxType()); }

  // A node of the current dialog.
  static Node& Part(std::string_view path) {
    return *Dialogs().DialogOf(Dialogs().CurBoxType())->GetNode().Find(path);
  }
  static bool Shows(std::string_view path) { return Part(path).IsActiveInScene(); }
  static std::string TextOf(std::string_view path) {
    return Part(path).GetComponent<GlyphonTextMesh>()->Text();
  }

  Driver game;
};

}  // namespace brakkovar
