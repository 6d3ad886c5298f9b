/*
 * Checks the guide, which shows a copy of a real button and lets only that copy respond until the
 * step is over. The tests show a step, press its copy by touch or key, and then look at the
 * current module, the pause of the race, the steps recorded in PlayerData and what the probes
 * heard.
 */
#include "data/save/PlayerData.h"
#include "engine/sprites/Button.h"
#include "ui/Stage.h"
#include "ui/guide/UIGuideControllor.h"

namespace brakkovar {
namespace {

using enum UIGuideType;
using testing::ElementsAre;
using testing::IsEmpty;

class GuideTest : public Stage {
 protected:
  void SetUp() override { Boot(); }

  static UIGuideControllor& Guide() { return *UIGuideControllor::Instance(); }
  static Node& CopyOf(UIGuideType step) { return Guide().GetNode().Find(EnumName(step))->Child(0); }
  // The frame between Show and the tap lets the guide settle before the copy's position is read.
  static void ShowAndPress(UIGuideType step) {
    Guide().Show(step);
    RunFrames(1);
    Tap(CopyOf(step).Position());
  }
  // GetUIGuideState is true for a step that is still to be done, so those are the ones removed.
  // The rest stay in the order of the enum, which the expected lists below rely on.
  static std::vector<UIGuideType> StepsDone() {
    std::vector steps = EnumValues<UIGuideType>();
    std::erase_if(steps, [](UIGuideType step) { return PlayerData::Instance().GetUIGuideState(step); });
    return steps;
  }
};

TEST_F(GuideTest, OnlyTheCopyRespondsAndItFollowsTheRealButtonAsThatSlidesIn) {
  // ShowModule runs no frames, so the guide starts while LevelInfo is still on its way in.
  Dialogs().ShowModule(UISceneModuleType::LevelInfo);
  Guide().Show(LevelInfoGuide);
  RunSeconds(0.5);
  PressKey(Key::Escape);
  Tap(kOther);
  EXPECT_EQ(Current(), UISceneModuleType::UIGuide);

  Tap(kSure);
  // "start" comes from Briefing; a click on the dialog's own button would have been heard as
  // "LevelInfo sure".
  EXPECT_THAT(Heard(), ElementsAre("start"));
  PressKey(Key::Escape);
  EXPECT_EQ(Current(), UISceneModuleType::MainInterface);
}

TEST_F(GuideTest, SomeStepsAreDoneAtOnceAndOthersOnlyAtTheFourthLevel) {
  PlayerData::Instance().SetCurrentChallengeLevel(2);
  for (const UIGuideType step : EnumValues<UIGuideType>()) {
    if (step == GamePlayerUIShowTextGuide || step == LeftRoleGuide) continue;
    isRacePaused = true;
    ShowAndPress(step);
    EXPECT_EQ(Current(), UISceneModuleType::MainInterface) << EnumName(step);
    // This compares enum values: the steps declared before GamePlayerUILeftGuide leave the race
    // paused, those from it onward resume it. A new step must be declared on the right side of it.
    EXPECT_EQ(isRacePaused, step < GamePlayerUILeftGuide) << EnumName(step);
  }
  EXPECT_THAT(StepsDone(), ElementsAre(CharaterDetailGuide, GameRebornGuide, GameEndingScoreNextGuide));

  PlayerData::Instance().SetCurrentChallengeLevel(4);
  ShowAndPress(GameEndingScoreCloseGuide);
  ShowAndPress(LevelInfoGuide);
  // LeftRoleGuide is done as well, although this test does not press it.
  EXPECT_THAT(StepsDone(), ElementsAre(LevelInfoGuide, CharaterDetailGuide, GameRebornGuide,
                                       GameEndingScoreNextGuide, GameEndingScoreCloseGuide, LeftRoleGuide));
  EXPECT_TRUE(PlayerData::Instance().GetIsUIGuideEnd());
}

TEST_F(GuideTest, TheHeroStepLeadsOnToTheBriefing) {
  PlayerData::Instance().SetCurrentChallengeLevel(4);
  ShowAndPress(LeftRoleGuide);
  // Pressing the hero step shows this one with no further call to Show.
  ASSERT_TRUE(Guide().IsShowing(MainInterfaceStartGameGuide));
  RunSeconds(0.3);
  PressKey(Key::Return);
  EXPECT_EQ(Current(), UISceneModuleType::LevelInfo);
  EXPECT_THAT(Heard(), ElementsAre("briefing 4"));
}

TEST_F(GuideTest, ASteeringStepTakesItsOwnArrowAndLetsGoByItself) {
  ChangeScene(SceneType::GameScene);
  // Drops what the scene change itself was heard to do, so that only the arrows count below.
  TakeHeard();
  isRacePaused = true;
  Guide().Show(GamePlayerUIRightGuide);
  RunSeconds(0.3);
  PressKey(Key::Left);
  EXPECT_THAT(Heard(), IsEmpty());
  // Only the press is posted, so the "right up" heard later comes from the step, not from the key.
  Input::PostKey(Key::Right, true);
  RunFrames(1);
  EXPECT_FALSE(isRacePaused);
  EXPECT_EQ(Heard().back(), "right down");
  RunSeconds(0.7);
  EXPECT_EQ(Heard().back(), "right up");
}

TEST_F(GuideTest, TheFlyingCopyCannotBePressedUntilItHasLanded) {
  Node& copy = CopyOf(GamePlayerUILeftGuide);
  // Read before ShowAnim, which moves the copy to the middle and lets it fly back here.
  const Vec3 home = copy.LocalPosition();
  Guide().ShowAnim(GamePlayerUILeftGuide);
  EXPECT_EQ(copy.LocalPosition(), kZero);
  Tap({0, 0});
  RunSeconds(1.1);
  EXPECT_THAT(Heard(), IsEmpty());
  Tap(home);
  EXPECT_THAT(Heard(), ElementsAre("left down"));
}

}  // namespace
}  // namespace brakkovar
