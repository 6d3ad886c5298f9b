/*
 * Checks control by remote, keyboard and gamepad: which button has the focus, how the arrows move
 * it, when its marker shows, and which keys drive the race instead. Most tests press keys on a
 * booted Stage and read the focus from PublicSceneObject as "parent/button". The last one tests
 * the search on a FocusGrid alone, cell by cell.
 */
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/sprites/Button.h"
#include "engine/tween/Tween.h"
#include "ui/Stage.h"
#include "ui/input/PublicSceneObject.h"

namespace brakkovar {
namespace {

using enum UISceneModuleType;
using testing::ElementsAre;
using testing::IsEmpty;

class RemoteTest : public Stage {
 protected:
  void SetUp() override { Boot(); }

  // Gives an empty string when nothing has the focus. An item that has it must have a parent.
  static std::string Focused() {
    const Ref<Button> item = PublicSceneObject::Instance().focusPoint.CurFocusItem();
    return item ? item->GetNode().Parent()->Name() + "/" + item->GetNode().Name() : "";
  }
  static std::string After(Key key) {
    PressKey(key);
    return Focused();
  }
  static Ref<Node> Marker() { return World::Get().Find("AndroidTVPoint"); }
};

TEST_F(RemoteTest, TheFocusStartsOnTheMainButtonWalksTheDialogAndReturnsWithTheStack) {
  Open(Setting);
  EXPECT_EQ(Focused(), "Setting/Sure");
  EXPECT_EQ(After(Key::Left), "Setting/Other");
  // Nothing lies further to the left, so the focus stays where it is.
  EXPECT_EQ(After(Key::Left), "Setting/Other");
  PressKey(Key::JoystickButton0);
  EXPECT_THAT(Heard(), ElementsAre("Setting other"));
  EXPECT_EQ(After(Key::Up), "Setting/Close");
  PressKey(Key::Return);
  RunSeconds(0.5);
  EXPECT_EQ(Focused(), "MainInterface/Sure");
}

TEST_F(RemoteTest, TheMarkerShowsWithAKeyAndHidesWithATouch) {
  Open(Shop);
  EXPECT_FALSE(Marker());
  PressKey(Key::Left);
  ASSERT_TRUE(Marker());
  EXPECT_EQ(Vec2(Marker()->Position()), kOther);
  // 13 is the layer of Shop itself, so the marker is drawn with the dialog it belongs to.
  EXPECT_EQ(Marker()->Layer(), 13);
  Tap({0, 200});
  EXPECT_FALSE(Marker());
}

TEST_F(RemoteTest, TheFocusLeavesAButtonThatIsSwitchedOffAndScrollsThroughALateList) {
  Open(Shop);
  Prefab::Define("List",
                 R"({"base": "UI/ScrollList", "at": [-300, 0], "size": [100, 200], "contentLength": 1000})");
  Node& content = *Instantiate("List", NodeOf(Shop)).Find("View/Top/Content");
  // Rows 3 to 7 are left out, so the focus has to cross a gap from row 2 to row 8.
  for (const int i : {0, 1, 2, 8, 9}) {
    Node& row = Instantiate("UI/HitArea", content);
    row.SetName(std::to_string(i));
    row.SetLocalPosition({0, -50 - 100 * i, 0});
    // The handler does nothing, but a button without one does not count as clickable and would get
    // no focus.
    row.GetComponent<Button>()->Clicked.Subscribe(row, [] {});
  }
  for (const char* name : {"Sure", "Other", "Close"}) NodeOf(Shop).Find(name)->SetActive(false);
  RunSeconds(0.4);
  for (int i = 0; i < 10; ++i) PressKey(Key::Down);
  EXPECT_EQ(Focused(), "Content/9");
  // The content is 1000 long and the view 200 high, so 800 is as far as it scrolls. Row 9, centred
  // at -950, is fully in view only there.
  EXPECT_FLOAT_EQ(content.LocalPosition().y, 800);
}

TEST_F(RemoteTest, APressDuringAnEntranceGoesWhereItWillOnceTheButtonsHaveComeToRest) {
  Open(Setting);
  Node& other = *NodeOf(Setting).Find("Other");
  Node& group = NodeOf(Setting).CreateChild("Entrance");
  // The button comes in from beyond the other side of the focused one, by itself and then with a parent.
  for (Node* mover : {&other, &group}) {
    other.SetParent(mover == &group ? group : NodeOf(Setting));
    const std::string name = other.Parent()->Name() + "/Other";
    const Vec3 home = mover->LocalPosition();
    // With the buttons at rest, Other is at x = -100 and Sure at 100. The shift of 400 starts
    // Other at 300, to the right of Sure, yet Left must already find it.
    mover->SetLocalPosition(home + Vec3(400, 0, 0));
    Tween::LocalMoveTo(*mover, home, 1);
    RunSeconds(0.2);
    // The first pass presses keys during the flight, the second after another second, when the
    // button has landed. Both must give the same answers.
    for (int rested = 0; rested < 2; ++rested, RunSeconds(1)) {
      EXPECT_EQ(After(Key::Left), name) << rested;
      EXPECT_EQ(After(Key::Right), "Setting/Sure") << rested;
    }
  }
}

TEST_F(RemoteTest, ABackKeyThatIsNotDeliveredSwallowsTheFramesOtherKeys) {
  Open(Setting);
  PublicSceneObject::Instance().SetIsReceiveAndroidBackKeyEvent(false);
  // PostKey runs no frame, so Escape arrives in the same frame as the Return that follows.
  // Undelivered, it must not close Setting, and Return must not click Sure.
  Input::PostKey(Key::Escape, true);
  PressKey(Key::Return);
  EXPECT_EQ(Current(), Setting);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(RemoteTest, InARunningRaceTheArrowsDriveAndInAPausedOneTheyMoveTheFocus) {
  ChangeScene(SceneType::GameScene);
  TakeHeard();
  for (const Key key : {Key::Left, Key::Right, Key::Up}) PressKey(key);
  PublicSceneObject::Instance().KeyBoardHandle(PublicSceneObject::KeyOrder::Attack);
  PublicSceneObject::Instance().KeyBoardHandle(PublicSceneObject::KeyOrder::Jump);
  EXPECT_THAT(TakeHeard(),
              ElementsAre("left down", "left up", "right down", "right up", "prop", "fly bomb", "speed-up"));
  // Down is not a driving key, so it moves the focus even while the race runs.
  EXPECT_EQ(After(Key::Down), "GamePlayerUI/Close");
  EXPECT_EQ(After(Key::Down), "GamePlayerUI/Other");

  isRacePaused = true;
  EXPECT_EQ(After(Key::Right), "GamePlayerUI/Sure");
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST(FocusGrid, PastTheEdgeItSearchesOnlyOnwardFromWhereItStarted) {
  FocusGrid grid;
  grid.Reset({1280, 720});
  // The size is the whole cells that fit, plus one: 1280 / 30 gives 42 and 720 / 30 gives 24, so
  // the grid is 43 by 25. Column 43 is therefore already outside.
  EXPECT_EQ(grid.Size(), FocusGrid::Cell(43, 25));
  const auto place = [&](Vec2 cell, bool clickable = true) {
    auto& button = Node::Create("Button").AddComponent<Button>();
    if (clickable) button.Clicked.Subscribe(button, [] {});
    return grid.Place(button, cell * 30.0F);
  };
  EXPECT_FALSE(place({43, 5}));
  place({2, 9});
  place({20, 10}, false);
  place({15, 20});

  // The cursor starts on an empty cell. To the right, {20, 10} in its own row does not count
  // because it is not clickable, and {2, 9} lies behind, which leaves {15, 20}. From there nothing
  // lies below, and going up finds {2, 9}.
  grid.cursor = {10, 10};
  grid.Step({1, 0});
  EXPECT_EQ(grid.cursor, FocusGrid::Cell(15, 20));
  EXPECT_FALSE(grid.Step({0, 1}));
  grid.Step({0, -1});
  EXPECT_EQ(grid.cursor, FocusGrid::Cell(2, 9));
}

}  // namespace
}  // namespace brakkovar
