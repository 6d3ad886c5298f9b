// What must hold for every dialog that the game ships.
#include "driver/Driver.h"
#include "engine/scene/Prefab.h"
#include "engine/sprites/Button.h"
#include "support/Testing.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/DialogTable.h"
#include "ui/dialogs/UIBoxBase.h"
#include "ui/guide/ButtonCopy.h"
#include "ui/guide/UIGuideControllor.h"
#include "ui/input/PublicSceneObject.h"

namespace brakkovar {
namespace {

using Buttons = std::vector<Ref<Button>>;

std::string PathOf(const DialogKind& kind) {
  return "Dialogs/" + EnumName(kind.type);
}

std::vector<DialogKind> ShippedPopUps(SceneType scene) {
  std::vector<DialogKind> kinds = DialogKindsOf(scene);
  std::erase_if(kinds, [](const DialogKind& kind) {
    return !Prefab::Exists(PathOf(kind)) || !kind.backdrop || kind.backdrop->tier == 0 ||
           kind.type == UISceneModuleType::UIGuide;
  });
  return kinds;
}

// All that the arrows lead to from the focused button, in any number of steps.
Buttons ReachedByArrows() {
  PublicSceneObject& remote = PublicSceneObject::Instance();
  remote.focusPoint.SetKeysInUse(true);
  Buttons reached{remote.focusPoint.CurFocusItem()};
  for (std::size_t i = 0; i < reached.size() && reached[i]; ++i) {
    for (const glm::ivec2& arrow : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
      remote.focusPoint.SetCurrentFocusItem(*reached[i]);
      remote.SelectNextBtn(arrow.x, arrow.y);
      const Ref<Button> next = remote.focusPoint.CurFocusItem();
      if (std::ranges::count(reached, next) == 0) reached.push_back(next);
    }
  }
  return reached;
}

TEST(EveryDialog, LiesOnItsTierAboveItsBackdrop) {
  for (const SceneType scene : EnumValues<SceneType>()) {
    for (const DialogKind& kind : ShippedPopUps(scene)) {
      const Prefab& prefab = Prefab::Load(PathOf(kind));
      EXPECT_EQ(prefab.layer, TierLayer(kind.backdrop->tier)) << prefab.file;
      EXPECT_GT(prefab.order, TierBackdropOrder(kind.backdrop->tier)) << prefab.file;
    }
  }
}

TEST(EveryDialog, LetsTheArrowsReachEachOfItsButtons) {
  Driver game;
  game.Run("set IsNewPlayer false; wait 4");
  for (const DialogKind& kind : ShippedPopUps(SceneType::UIScene)) {
    game.Run("open " + EnumName(kind.type) + "; wait 0.5");
    const Buttons reached = ReachedByArrows();
    Node& dialog = Dialogs().DialogOf(kind.type)->GetNode();
    for (const Ref<Button>& button : dialog.GetComponentsInChildren<Button>()) {
      if (!button->Responds() || !button->HasClickAction()) continue;
      EXPECT_EQ(std::ranges::count(reached, button), 1) << button->GetNode().Path();
    }
    Dialogs().HideModule(kind.type);
    dialog.SetActive(false);
  }
}

class TutorialCopies : public testing::TestWithParam<std::string> {};

TEST_P(TutorialCopies, FindTheirRealButtons) {
  Driver game({.scene = GetParam()});
  game.Run("wait 3");
  for (const auto& copy : UIGuideControllor::Instance()->GetNode().GetComponentsInChildren<ButtonCopy>()) {
    const bool isInThisScene = static_cast<bool>(Dialogs().DialogOf(copy->OriginalDialog()));
    EXPECT_EQ(static_cast<bool>(copy->Original()), isInThisScene) << copy->GetNode().Path();
  }
}

INSTANTIATE_TEST_SUITE_P(BothScenes, TutorialCopies, testing::Values("UIScene", "GameScene"));

}  // namespace
}  // namespace brakkovar
