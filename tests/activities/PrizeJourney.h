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
    Save().SetNewPlayerToFalse();
    Save().SetIsUIGuideEndToTrue();
    game.Run("until MainInterface; wait 1");
  }

  static PlayerData& Save() { return PlayerData::Instance(); }
  static int Held(ItemType type) { return Save().GetItemNum(type); }
  static std::string Current() { return EnumName(Dialogs().CurBoxType()); }

  // A node of the current dialog.
  static Node& Part(std::string_view path) {
    return *Dialogs().DialogOf(Dialogs().CurBoxType())->GetNode().Find(path);
  }
  static bool Shows(std::string_view path) { return Part(path).IsActiveInScene(); }
  static std::string TextOf(std::string_view path) {
    return Part(path).GetComponent<GlyphonTextMesh>()->Text();
  }

  // What the badge of a button of the main screen shows; empty while it is hidden.
  static std::string BadgeOf(std::string_view button) {
    Node& mainScreen = Dialogs().DialogOf(UISceneModuleType::MainInterface)->GetNode();
    Ref<Node> badge;
    mainScreen.ForEachInTree([&](Node& node) {
      if (node.Name() == button) badge = node.Find("Badge");
    });
    return badge->IsActive() ? badge->GetComponentInChildren<GlyphonTextMesh>()->Text() : "";
  }

  Driver game;
};

}  // namespace brakkovar
