/*
 * Checks the way from one scene to the next: the progress shown by the loading page, the input it
 * holds back, the dialogs that the menus open on arrival, and the moments at which the save is
 * written. The tests steer it through GlobalConst, which carries the scene to load, the module
 * asked for and the ready flag that the page waits for.
 */
#include "data/save/FileTool.h"
#include "data/save/PlayerData.h"
#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "ui/Stage.h"
#include "ui/flow/LoadingPage.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

using enum UISceneModuleType;
using testing::ElementsAre;

using LoadingPageTest = Stage;

// Whether `act` writes a change of the save to its file.
bool Saves(const std::function<void()>& act) {
  // Changes the selected level first, because a save of unchanged data could leave the file as it
  // was and look like no save at all. The file is read after the change, so only what `act` writes
  // counts.
  PlayerData::Instance().SetSelectedLevel(PlayerData::Instance().GetSelectedLevel() + 1);
  const auto before = FileTool::ReadFile("PlayerData", false);
  act();
  return FileTool::ReadFile("PlayerData", false) != before;
}

TEST_F(LoadingPageTest, TheBarKeepsItsPaceAndThePageWaitsForTheScene) {
  Boot();
  LoadingPage& page = *LoadingPage::Instance();
  const auto percent = page.GetNode().Find("Bar/Percent")->GetComponent<GlyphonTextMesh>();
  page.LoadScene();
  EXPECT_EQ(percent->Text(), "5%");
  RunFrames(10);
  EXPECT_EQ(percent->Text(), "51%");
  // Together with the 10 frames before, this makes 59 frames, just under two seconds.
  RunFrames(49);
  EXPECT_EQ(percent->Text(), "100%");
  ASSERT_TRUE(GlobalConst::IsUIReady);

  // Plays a scene that is not ready yet: with the bar full, the page must still stay up until the
  // flag is set again.
  GlobalConst::IsUIReady = false;
  RunSeconds(2);
  EXPECT_TRUE(page.IsShown());
  GlobalConst::IsUIReady = true;
  RunSeconds(0.3);
  EXPECT_FALSE(page.IsShown());
}

TEST_F(LoadingPageTest, NothingRespondsUnderThePageAndASecondLoadIsIgnored) {
  Boot();
  // The finger goes down before the page comes up and is lifted under it, which must not count as
  // a click.
  FingerDown(kSure);
  GlobalConst::SceneName = SceneType::GameScene;
  LoadingPage::Instance()->LoadScene();
  Input::PostKey(Key::Return, true);
  FingerUp(kSure);
  RunSeconds(1);
  LoadingPage::Instance()->LoadScene();
  Open(GamePause);
  // Had the page let these two through, Escape would have closed GamePause, or the tap would have
  // been heard as "GamePause sure".
  PressKey(Key::Escape);
  Tap(kSure);
  EXPECT_EQ(Current(), GamePause);
  RunSeconds(0.6);
  // One save and one start show that the second LoadScene did not begin another load.
  EXPECT_THAT(Heard(), ElementsAre("exchange saved", "race started"));
  EXPECT_EQ(World::Get().Scene().Name(), "GameScene");
}

TEST_F(LoadingPageTest, TheMenusOpenWhatWasAskedFor) {
  // `opened` lists the dialogs from the top down, as each Escape uncovers them: LevelInfo comes
  // with LevelSelect beneath it. An empty list means that the main screen is current at once, as
  // for Shop.
  struct Case {
    UISceneModuleType asked;
    int challengeLevel;
    bool isSignedIn;
    std::vector<UISceneModuleType> opened;
  };
  const Case cases[] = {{MainInterface, 1, false, {}},
                        {MainInterface, 2, false, {SignIn}},
                        {MainInterface, 2, true, {}},
                        {LevelSelect, 5, false, {LevelSelect}},
                        {LevelInfo, 7, false, {LevelInfo, LevelSelect}},
                        {LockTip, 8, false, {LockTip}},
                        {Shop, 8, false, {}}};
  Boot();
  for (const auto& [asked, challengeLevel, isSignedIn, opened] : cases) {
    // These are set before ChangeScene because the menus choose what to open while they start.
    GlobalConst::ShowModuleType = asked;
    GlobalConst::IsSignIn = isSignedIn;
    PlayerData::Instance().SetCurrentChallengeLevel(challengeLevel);
    ChangeScene(SceneType::UIScene);
    for (const UISceneModuleType type : opened) {
      EXPECT_EQ(Current(), type) << EnumName(asked);
      PressKey(Key::Escape);
    }
    EXPECT_EQ(Current(), MainInterface) << EnumName(asked);
    EXPECT_TRUE(NodeOf(PropertyDisplay).IsActive());
  }
  EXPECT_THAT(Heard(), testing::Contains("briefing 7"));
}

TEST_F(LoadingPageTest, TheGameSavesAtASceneChangeWhenPutAwayAndAtItsEnd) {
  Boot();
  EXPECT_TRUE(Saves([] { ChangeScene(SceneType::GameScene); }));
  EXPECT_TRUE(Saves([] { World::Get().NotifyAppPause(true); }));
  EXPECT_EQ(Screen::TargetFrameRate(), 0);
  // Coming back writes nothing, although `Saves` has just made a change that could be written.
  EXPECT_FALSE(Saves([] { World::Get().NotifyAppPause(false); }));
  EXPECT_EQ(Screen::TargetFrameRate(), 30);
  // The listener in Testing.cpp shuts the engine down once more after this test.
  EXPECT_TRUE(Saves(Engine::Shutdown));
  EXPECT_THAT(Heard(), ElementsAre("exchange saved", "race started", "exchange saved"));
}

}  // namespace
}  // namespace brakkovar
