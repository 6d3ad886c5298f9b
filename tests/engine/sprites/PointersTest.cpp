/*
 * Checks how presses, drags, the wheel and typed text reach the widgets of a scene. A test builds
 * its nodes from JSON, sends input through helpers such as FingerDown and Tap, and compares what
 * the buttons reported, or a widget's own value, with what it expects. The two logs only grow
 * within a test, so a later expectation also lists the earlier events. A node without an "at" is
 * hit at {0, 0} in the coordinates of the finger helpers.
 */
#include "engine/scene/World.h"
#include "engine/sprites/Mask.h"
#include "engine/sprites/Pointers.h"
#include "engine/sprites/ScrollArea.h"
#include "engine/sprites/Slider.h"
#include "engine/sprites/TextInput.h"
#include "engine/sprites/UICamera.h"
#include "support/Testing.h"
#include "support/Touch.h"

namespace brakkovar {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Touchables whose own code fails: at every call, and at every move and click of a button.
class Tripwire : public Touchable {
  void OnPress(Vec2 /*point*/) override { throw std::runtime_error("tripped"); }
  void OnDrag(Vec2 /*point*/) override { throw std::runtime_error("tripped"); }
  void OnRelease(std::optional<Vec2> /*point*/) override { throw std::runtime_error("tripped"); }
};
BRAK_COMPONENT(Tripwire);

// Fails only in its own overrides, so a test can see that the Pressed, Released and Clicked events
// of Button still arrive beside the failure.
class Faulty : public Button {
  void OnPointerMoved() override { throw std::runtime_error("bent"); }
  void OnClick() override { throw std::runtime_error("bent"); }
};
BRAK_COMPONENT(Faulty);

class PointersTest : public testing::Test {
 protected:
  // Layer 2 is drawn over layer 1.
  void Show(std::string_view children) {
    // The JSON is a format string, so its own braces are doubled; the text in children goes in as
    // an argument and keeps single ones.
    root = Build(fmt::format(R"({{"layer": 1, "children": [
      {{"name": "Low", "base": "UI/Camera", "layers": [1], "components": {{"UICamera": {{}}}}}},
      {{"name": "High", "base": "UI/Camera", "layers": [2], "depth": 1, "components": {{"UICamera": {{}}}}}},
      {}]}})",
                             children));
    for (const Ref<Button>& button : root->GetComponentsInChildren<Button>()) {
      // Copied into the handlers, because the loop variables are gone by the time a button fires.
      const std::string name = button->GetNode().Name();
      button->Pressed.Subscribe(*root, [=, this] { heard.push_back(name + " down"); });
      button->Released.Subscribe(*root, [=, this] { heard.push_back(name + " up"); });
      button->Clicked.Subscribe(*root, [=, this] { clicks.push_back(name); });
    }
  }

  void ShowList() {
    // A content of 1000 in a window of 200 leaves 800 to scroll. Hidden lies at -160, beyond the
    // mask's lower edge at -100.
    Show(R"({"name": "List", "components": {"Mask": {"size": 200},
               "ScrollArea": {"size": 200, "content": "Content", "contentLength": 1000}},
             "children": [{"name": "Content", "children": [
               {"name": "Row", "base": "UI/HitArea"}, {"name": "Hidden", "base": "UI/HitArea", "at": [0, -160]}]}]})");
  }

  template <class T>
  T& Get(std::string_view path) {
    return *root->Find(path)->GetComponent<T>();
  }
  float Scrolled() { return root->Find("List/Content")->LocalPosition().y; }

  Ref<Node> root;
  std::vector<std::string> heard;
  std::vector<std::string> clicks;
};

// Each step takes the current winner out, so the same tap falls to the next in rank. Camera wins
// despite its order of -5 because High draws after Low; then order 3 beats 0, and the later
// sibling beats the earlier one. The tap at 51 misses Earlier, and the last one is blocked, so
// neither adds a click.
TEST_F(PointersTest, TheTopmostWinsByCameraThenOrderThenPlaceInTheTree) {
  Show(R"({"name": "Camera", "base": "UI/HitArea", "layer": 2, "order": -5},
          {"name": "Order", "base": "UI/HitArea", "order": 3},
          {"name": "Earlier", "base": "UI/HitArea"}, {"name": "Later", "base": "UI/HitArea"})");
  Tap({0, 0});
  Get<UICamera>("High").rayMask = 0;
  Tap({0, 0});
  Get<Button>("Order").SetHittable(false);
  Tap({0, 0});
  root->Find("Later")->AddComponent<InputGate>().isOpen = false;
  Tap({0, 0});
  Tap({51, 0});
  Pointers::SetBlocked(true);
  Tap({0, 0});
  EXPECT_THAT(clicks, ElementsAre("Camera", "Order", "Later", "Earlier"));
}

TEST_F(PointersTest, APressIsAlwaysReleasedButClicksOnlyOverAButtonThatStillResponds) {
  Show(R"({"name": "A", "base": "UI/HitArea"})");
  FingerDown({0, 0});
  // Lifted away from the button: it hears the release but no click. Below, the button is switched
  // off while held and must still hear its release.
  FingerUp({200, 0});
  FingerDown({0, 0});
  root->Find("A")->SetActive(false);
  FingerUp({0, 0});
  EXPECT_THAT(heard, ElementsAre("A down", "A up", "A down", "A up"));
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointersTest, FingersHoldSeveralButtonsAndShareOne) {
  Show(R"({"name": "Steer", "base": "UI/HitArea", "at": [-200, 0]}, {"name": "Fire", "base": "UI/HitArea"})");
  FingerDown({-200, 0}, 1);
  // A second finger on a button already held adds no second "down", and lifting the first brings
  // no "up"; only the last finger to leave releases and clicks it.
  FingerDown({-210, 0}, 2);
  Tap({0, 0});
  FingerUp({-200, 0}, 1);
  EXPECT_THAT(heard, ElementsAre("Steer down", "Fire down", "Fire up"));
  FingerUp({-210, 0}, 2);
  EXPECT_EQ(heard.back(), "Steer up");
  EXPECT_THAT(clicks, ElementsAre("Fire", "Steer"));
}

TEST_F(PointersTest, AFingerOutlivesTheSceneThatItsClickEnds) {
  OverrideAsset("Scenes/Next.json", "{}");
  Show(R"({"name": "Hold", "base": "UI/HitArea", "at": [-200, 0]}, {"name": "Leave", "base": "UI/HitArea"})");
  Get<Button>("Leave").Clicked.Subscribe(*root, [] { World::Get().LoadScene("Next"); });
  FingerDown({-200, 0}, 1);
  Tap({0, 0});
  RunFrames(2);
  // The button this finger held went with the old scene, so the release has to cope with a target
  // that no longer exists.
  FingerUp({-200, 0}, 1);
  EXPECT_FALSE(root);
  EXPECT_THAT(clicks, ElementsAre("Leave"));
}

TEST_F(PointersTest, AnExceptionFromATouchableEndsOnlyThatCallAndIsLoggedWithItsNode) {
  Show(R"({"name": "Trip", "at": [-200, 0], "components": {"Tripwire": {"size": 100}}},
          {"name": "Faulty", "components": {"Faulty": {"size": 100}}},
          {"name": "Under", "base": "UI/HitArea", "at": [200, 0]}, {"name": "Masked", "base": "UI/HitArea", "at": [200, 0]})");
  // With neither a size nor a sprite, the mask cannot tell what it shows.
  root->Find("Masked")->AddComponent<Mask>();
  // Starts after the scene is built, so it holds only what the touches cause.
  const LogCapture log;
  FingerDown({-200, 0}, 1);
  FingerMove({-190, 0}, 1);
  Tap({0, 0});
  // The failing mask takes Masked out of the running, and the tap goes to Under beneath it.
  Tap({200, 0});
  FingerUp({-190, 0}, 1);
  // Shows that a button which has thrown still works at the next tap.
  Tap({0, 0});

  EXPECT_THAT(heard,
              ElementsAre("Faulty down", "Faulty up", "Under down", "Under up", "Faulty down", "Faulty up"));
  EXPECT_THAT(clicks, ElementsAre("Faulty", "Under", "Faulty"));
  const std::pair<const char*, const char*> failures[] = {
      {"/Trip (", "tripped"}, {"/Faulty (", "bent"}, {"/Masked (", "empty Ref<Sprite>"}};
  for (const auto& [node, what] : failures) {
    EXPECT_THAT(log.errors, Contains(AllOf(HasSubstr(node), HasSubstr(what)))) << node;
  }
}

TEST_F(PointersTest, AMaskHidesRowsAndADragCallsTheClickOff) {
  ShowList();
  // Falls on Hidden outside the mask, so nothing is clicked.
  Tap({0, -160});
  FingerDown({0, 0});
  // A slip of 4 still counts as a tap, while the 80 below become a drag: the list takes the finger
  // over and Row is released without a click.
  FingerUp({0, 4});
  EXPECT_THAT(clicks, ElementsAre("Row"));

  FingerDown({0, -40});
  FingerMove({0, 40});
  EXPECT_NEAR(Scrolled(), 80, 0.1);
  EXPECT_EQ(heard.back(), "Row up");
  FingerUp({0, 40});
  EXPECT_THAT(clicks, ElementsAre("Row"));
}

TEST_F(PointersTest, AListGlidesOnSpringsBackAndFollowsTheWheel) {
  ShowList();
  FingerDown({0, 0});
  // Pulls the list past its start, which gives a negative offset until the release lets it spring
  // back to exactly 0.
  FingerMove({0, -90});
  EXPECT_LT(Scrolled(), 0);
  FingerUp({0, -90});
  RunSeconds(1);
  EXPECT_EQ(Scrolled(), 0);

  Input::PostPointerMove(Input::kMouse, {640, 360});
  Input::PostWheel(-1);
  RunSeconds(2);
  EXPECT_NEAR(Scrolled(), 90, 10);

  FingerDown({0, -90});
  FingerMove({0, 0});
  // The drag adds 180 to the 90 or so from the wheel, about 270. Passing 400 therefore takes
  // momentum, and the glide must still stop by 800.
  FingerUp({0, 90});
  RunSeconds(3);
  EXPECT_GT(Scrolled(), 400);
  EXPECT_LE(Scrolled(), 800);

  // Brings the row to the middle: content at 160 puts Hidden, at -160, on 0.
  Get<ScrollArea>("List").Reveal(Get<Button>("List/Content/Hidden"));
  EXPECT_NEAR(Scrolled(), 160, 0.01);
}

TEST_F(PointersTest, AListSlidesToAValueUntilAFingerOrAJumpTakesOver) {
  ShowList();
  auto& list = Get<ScrollArea>("List");
  list.SlideTo(0.5F, 0.3F);
  RunSeconds(0.1);
  // Half of the 800 is 400. After a third of the time an ease-out square leaves (2/3)² = 4/9 of
  // the way, so the list is at about 222.
  EXPECT_NEAR(Scrolled(), 400 * (1 - 4 / 9.0), 0.1);
  RunSeconds(0.2);
  EXPECT_EQ(Scrolled(), 400);
  EXPECT_FLOAT_EQ(list.Value(), 0.5F);

  // A second glide starts from where the first has got to; a finger holds the list there and drags it on.
  list.SlideTo(1, 0.3F);
  RunSeconds(0.15);
  list.SlideTo(0, 0.3F);
  RunFrames(1);
  const float caught = Scrolled();
  // The glide from 400 to 800 is three quarters done at half time, at 700, and one frame back
  // towards 0 leaves it above 500. Starting again from 400 would fall short.
  EXPECT_GT(caught, 500);
  FingerDown({0, 0});
  RunSeconds(0.3);
  EXPECT_EQ(Scrolled(), caught);
  FingerMove({0, 30});
  EXPECT_NEAR(Scrolled(), caught + 30, 0.1);
  FingerUp({0, 30});

  list.SlideTo(0, 0.3F);
  // A jump drops the glide that has just begun; otherwise the list would end at 0 instead of 0.25
  // * 800 = 200.
  list.SetValue(0.25F);
  RunSeconds(0.3);
  EXPECT_EQ(Scrolled(), 200);
}

TEST_F(PointersTest, ASliderFollowsTheFingerBeyondItsEndsAndIsHeldForANudge) {
  Show(R"({"name": "S", "components": {"Slider": {"size": [220, 40], "travel": 200}}})");
  auto& slider = Get<Slider>("S");
  FingerDown({50, 0});
  // The travel of 200 runs from -100 to 100, so 50 gives 150 / 200 = 0.75. A finger far past the
  // left end is held to 0.
  EXPECT_NEAR(slider.Value(), 0.75, 0.01);
  FingerUp({-300, 100});
  EXPECT_EQ(slider.Value(), 0);

  // One nudge is a step of 0.1, and the slider looks pressed for a moment before it lets go by
  // itself.
  slider.Nudge(1);
  RunFrames(1);
  EXPECT_TRUE(slider.IsPressed());
  EXPECT_FLOAT_EQ(slider.Value(), 0.1F);
  RunSeconds(0.2);
  EXPECT_FALSE(slider.IsPressed());
}

TEST_F(PointersTest, ATextInputTakesWhatItCanShowWhileItIsChosen) {
  Show(
      R"({"name": "T", "components": {"TextInput": {"size": 100, "label": "L", "caret": "C", "maxLength": 4}},
           "children": [{"name": "L", "components": {"Label": {}}}, {"name": "C"}]})");
  const auto type = [this](std::string text) {
    Input::PostText(std::move(text));
    // Posted text arrives with the next frame, so the result is read after one.
    RunFrames(1);
    return Get<TextInput>("T").Text();
  };
  EXPECT_EQ(type("no"), "");
  Tap({0, 0});
  // The private-use character and the tab are dropped and do not count towards the limit of 4. The
  // limit counts characters, not bytes, so 好 fits as the fourth and "56" is cut off.
  EXPECT_EQ(type("1\U0010FFFD2\t3好56"), "123好");
  PressKey(Key::Backspace);
  // A tap elsewhere ends the choice, so the "7" that follows is ignored.
  Tap({300, 0});
  EXPECT_EQ(type("7"), "123");
}

}  // namespace
}  // namespace brakkovar
