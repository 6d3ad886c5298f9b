/*
 * Runs small widgets on the Stage fixture and checks what a player would notice: scale, sorting
 * order, visibility and text. Widgets are built from JSON or from a prefab, driven by direct calls
 * in place of real input, and given time by RunFrames, RunSeconds or Engine::RunFrame. Settings
 * such as the save, the edition and the pause are set before the step that depends on them.
 */
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "engine/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/Mask.h"
#include "engine/sprites/Sprite.h"
#include "ui/Stage.h"
#include "ui/debug/DebugOverlays.h"
#include "ui/widgets/ButtonTween.h"
#include "ui/widgets/DialogBox.h"
#include "ui/widgets/ProgressBars.h"
#include "ui/widgets/RenderHelpers.h"

namespace brakkovar {
namespace {

using Widgets = Stage;

// The swelling is still short of 1.09 after five frames and complete at 1.1 after the sixth. A
// button that cannot be hit ignores the press altogether.
TEST_F(Widgets, APressSwellsOverSevenFramesAndAQuickClickEndsAtRest) {
  Node& node = Build(R"({"base": "UI/BlueButton"})");
  const auto tween = node.GetComponent<ButtonTween>();
  tween->OnPointerDown();
  RunFrames(5);
  EXPECT_LT(node.LocalScale().x, 1.09F);
  RunFrames(1);
  EXPECT_FLOAT_EQ(node.LocalScale().x, 1.1F);

  node.GetComponent<Button>()->SimulateClick();
  RunFrames(7);
  EXPECT_EQ(node.LocalScale(), kOne);

  node.GetComponent<Button>()->SetHittable(false);
  tween->OnPointerDown();
  RunFrames(7);
  EXPECT_EQ(node.LocalScale(), kOne);
}

TEST_F(Widgets, AButtonBreathesOnlyWhereTheSaveAndTheEditionAllow) {
  Boot();
  const auto scaleAtPeak = [](bool switchedOn) {
    PlayerData::Instance().SetPlayBreathingEffectState(switchedOn);
    Node& node = Build(R"({"components": {"BreathingEffect": {}}})");
    // By now the breath is at its widest, about 1.1. A scale of exactly 1 at this moment means
    // that it never began.
    RunSeconds(1.3);
    return node.LocalScale().x;
  };
  EXPECT_NEAR(scaleAtPeak(true), 1.1, 0.01);
  EXPECT_EQ(scaleAtPeak(false), 1);
  // Comes last because it overrules the save's switch, which is on again in the next line.
  PlatformSetting::Instance()->payVersionType = PayVersionItemType::RovoRi;
  EXPECT_EQ(scaleAtPeak(true), 1);
}

TEST_F(Widgets, TheFingerWaitsForTheFirstSceneAndSortsItselfIntoItsTier) {
  Node& button =
      Build(R"({"layer": 12, "components": {"FingerGuideEffect": {"IgnoreVisibleConfig": true}}})");
  EXPECT_EQ(button.ChildCount(), 0);
  GlobalConst::FirstIn = false;
  // Starts with false so that each true is a real change. Being shown twice must still leave a
  // single finger.
  for (const bool active : {false, true, false, true}) button.SetActive(active);
  ASSERT_EQ(button.ChildCount(), 1);
  const std::pair<std::string_view, int> orders[] = {
      {"Finger", 59}, {"CirclePS", 58}, {"BgPS", 51}, {"BgPS/Particle System (3)", 43}};
  for (const auto& [part, order] : orders) EXPECT_EQ(button.Child(0).Find(part)->SortingOrder(), order);
  // Without IgnoreVisibleConfig no finger appears, although the first scene is over.
  EXPECT_EQ(Build(R"({"components": {"FingerGuideEffect": {}}})").ChildCount(), 0);
}

TEST_F(Widgets, BarsClampAndHideTheirFillingAtZero) {
  Node& bar = Build(R"({"base": "UI/Bar", "size": [206, 26]})");
  const auto fill = bar.Find("Fill")->GetComponent<Sprite>();
  EXPECT_FALSE(fill->IsLive());
  // 1.5 counts as 1: the filling takes the bar's 206 x 26 less a margin of 3 on every side.
  bar.GetComponent<ProgressBarNoMask>()->SetProgress(1.5F);
  EXPECT_TRUE(fill->IsLive());
  EXPECT_EQ(fill->Size(), Vec2(200, 20));

  Node& masked = Build(R"({"components": {"ProgressBar": {"ProgressMask": "."},
                                          "Mask": {"size": [136, 20], "pivot": [1, 0.5], "covers": true}}})");
  masked.GetComponent<ProgressBar>()->SetProgress(0.75F);
  // The mask reaches from -136 to 0, as its pivot is on the right. At 0.75 a quarter of it, 34, is
  // hidden on that side, so the edge lies at -34, between the two points.
  EXPECT_TRUE(Mask::Shows(masked, {-35, 0}));
  EXPECT_FALSE(Mask::Shows(masked, {-33, 0}));
}

TEST_F(Widgets, TheMessageBoxCountsOnlyTimeInWhichTheRaceRuns) {
  const auto box = Instantiate("Dialogs/DialogBox").GetComponent<DialogBox>();
  box->Init();
  isRacePaused = true;
  box->ShowDialog("Hello", 2);
  // Longer than the box's two seconds, yet none of it counts. After the pause it lasts beyond 1.9
  // seconds and is gone by 2.2.
  RunSeconds(3);
  isRacePaused = false;
  RunSeconds(1.9);
  EXPECT_TRUE(box->IsLive());
  RunSeconds(0.3);
  EXPECT_FALSE(box->IsLive());
}

TEST_F(Widgets, SortingOrdersShiftOnceThroughATree) {
  Node& button = Build(
      R"({"base": "UI/BlueButton", "order": 10, "components": {"ChangeSortLayer": {"AddSortOrder": 5}}})");
  button.GetComponent<ChangeSortLayer>()->ChangeSort(button);
  // 10 + 5; a shift applied twice would give 20.
  for (const auto& shown : button.GetComponentsInChildren<Renderer>()) EXPECT_EQ(shown->SortingOrder(), 15);
}

TEST_F(Widgets, TheFrameRateIsMeasuredInRealTime) {
  const auto overlay = Instantiate("Debug/ShowFPS").GetComponent<ShowFPS>();
  // Five frames of 0.2 seconds make one second.
  for (int i = 0; i < 5; ++i) Engine::RunFrame(0.2, Engine::Draw::No);
  EXPECT_EQ(overlay->Text(), "FPS:5.00");
}

}  // namespace
}  // namespace brakkovar
