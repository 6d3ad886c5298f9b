// A new player who plugs a pad into the running game and plays with nothing else: from the main screen into
// the first race, steering and firing there, and back to the main screen by the pause. The pad is SDL's own,
// so its arrival, its layout and its events all take the way that a real pad's take.
#include <cstdlib>
#include <optional>

#include <SDL.h>

#include "app/Boot.h"
#include "data/services/GlobalConst.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerCarControl.h"
#include "race/control/RaceTime.h"
#include "race/props/PropControl.h"
#include "support/Testing.h"
#include "ui/guide/UIGuideControllor.h"

namespace brakkovar {
namespace {

using enum UIGuideType;

constexpr double kPatienceSeconds = 60;

// A common pad as SDL sees one: two sticks and two triggers, eleven buttons, and the D-pad as a hat. Its
// buttons 0 and 1 are the ones marked A and B.
class Pad {
 public:
  explicit Pad(Driver& game)
      : game(game), index(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 11, 1)) {}
  Pad(const Pad&) = delete;
  Pad& operator=(const Pad&) = delete;
  ~Pad() { SDL_JoystickDetachVirtual(index); }

  bool IsAttached() const { return index >= 0; }
  // The pad is never opened here, so only what the game itself did when the pad arrived can open it.
  bool IsOpenedByTheGame() const { return Joystick() != nullptr; }

  // Each change is seen in the frame after it.
  void HoldDpad(Uint8 direction) {
    EXPECT_EQ(SDL_JoystickSetVirtualHat(Joystick(), 0, direction), 0) << SDL_GetError();
    game.RunFrames(1);
  }
  void TapDpad(Uint8 direction) {
    HoldDpad(direction);
    HoldDpad(SDL_HAT_CENTERED);
  }
  void PressButton(int button) {
    for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
      EXPECT_EQ(SDL_JoystickSetVirtualButton(Joystick(), button, state), 0) << SDL_GetError();
      game.RunFrames(1);
    }
  }

 private:
  SDL_Joystick* Joystick() const {
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  }

  Driver& game;
  int index;
};

// The game as the player has it: in a window of its own on the display, which listens for pads and takes its
// events each frame. Only the clock is the driver's. A pad speaks only to the window that has the focus.
class GamepadTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    OpenDisplay(Window::Kind::OnScreen);
    game.runFrame = [] {
      Window::PumpEvents();
      Engine::RunFrame(Driver::kFrameSeconds, Engine::Draw::No);
    };
    ASSERT_EQ(std::system("xdotool search --sync --name '^Brakkovar$' windowfocus --sync"), 0);
  }

  // The step is up, and its button has come to rest with the focus on it.
  static bool Shows(UIGuideType step) {
    const Ref<Button> focused = FocusedButton();
    return CurrentDialog() == "UIGuide" && UIGuideControllor::Instance()->IsShowing(step) && focused &&
           focused->Responds();
  }
  static bool IsRacing() {
    return GlobalConst::SceneName == SceneType::GameScene && CurrentDialog() == "GamePlayerUI" &&
           !IsRacePaused();
  }

  testing::AssertionResult Reaches(const std::function<bool()>& done, std::string_view what) {
    if (game.Until(done, kPatienceSeconds)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no " << what << ", but " << CurrentDialog();
  }

  // Holds that side of the D-pad through a tutorial step that waits for it, and returns how far the kart went
  // to the left meanwhile. Once the D-pad is let go, the kart steers no more.
  float SteerThroughStep(UIGuideType step, Uint8 side) {
    const CarMove& car = *PlayerCarControl::Instance()->carMove;
    const float before = car.xOffset;
    pad->HoldDpad(side);
    game.Wait(1);
    EXPECT_FALSE(Shows(step));
    pad->HoldDpad(SDL_HAT_CENTERED);
    game.RunFrames(1);
    EXPECT_FALSE(car.isTurnLeft || car.isTurnRight);
    return car.xOffset - before;
  }

  // Walks the focus there by the D-pad, a side at random as a player new to the screen would, and presses
  // button 0.
  void Choose(const std::string& name) {
    constexpr int kMostSteps = 200;
    constexpr Uint8 kSides[] = {SDL_HAT_LEFT, SDL_HAT_RIGHT, SDL_HAT_UP, SDL_HAT_DOWN};
    const Ref<Button> button = FindButton(name);
    ASSERT_TRUE(button) << name << " does not respond in " << CurrentDialog();
    RandomStream thumb(1);
    for (int step = 0; FocusedButton() != button; ++step) {
      ASSERT_LT(step, kMostSteps) << "the D-pad does not reach " << name;
      pad->TapDpad(kSides[thumb.Range(0, static_cast<int>(std::size(kSides)))]);
    }
    pad->PressButton(kButton0);
  }

  static constexpr int kButton0 = 0;
  static constexpr int kButton1 = 1;

  Driver game;
  std::optional<Pad> pad;
};

TEST_F(GamepadTest, APadPluggedInLatePlaysFromTheMainScreenIntoARaceAndBack) {
  ASSERT_TRUE(Reaches([] { return Shows(MainInterfaceStartGameGuide); }, "main screen"));
  pad.emplace(game);
  ASSERT_TRUE(pad->IsAttached()) << SDL_GetError();
  game.RunFrames(1);
  ASSERT_TRUE(pad->IsOpenedByTheGame());

  pad->PressButton(kButton0);
  ASSERT_TRUE(Reaches([] { return Shows(LevelInfoGuide); }, "level briefing"));
  pad->PressButton(kButton0);
  ASSERT_TRUE(Reaches(IsRacing, "race"));

  ASSERT_TRUE(Reaches([] { return Shows(GamePlayerUILeftGuide); }, "step for the left"));
  EXPECT_GT(SteerThroughStep(GamePlayerUILeftGuide, SDL_HAT_LEFT), 1);
  ASSERT_TRUE(Reaches([] { return Shows(GamePlayerUIRightGuide); }, "step for the right"));
  EXPECT_LT(SteerThroughStep(GamePlayerUIRightGuide, SDL_HAT_RIGHT), -1);

  ASSERT_TRUE(Reaches([] { return Shows(GamePlayerUIUseCurPropGuide); }, "step for the prop"));
  const PropControl& props = *PlayerCarControl::Instance()->propCon;
  ASSERT_NE(props.curHavePropId, 0);
  pad->TapDpad(SDL_HAT_UP);
  EXPECT_EQ(props.curHavePropId, 0);
  ASSERT_TRUE(Reaches(IsRacing, "race going on"));

  pad->PressButton(kButton1);
  ASSERT_TRUE(Reaches([] { return CurrentDialog() == "GamePause"; }, "pause"));
  Choose("BackMainUIBtnOnClick");
  // The tutorial points at the start again, as level 1 is still to be won.
  ASSERT_TRUE(Reaches(
      [] { return GlobalConst::SceneName == SceneType::UIScene && Shows(MainInterfaceStartGameGuide); },
      "main screen"));
}

}  // namespace
}  // namespace brakkovar
