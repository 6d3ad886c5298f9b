/*
 * Looks at touches and keys once a frame and sends what the keys ask for to the race controls or
 * to the focus. A table turns key presses and releases into orders, and KeyBoardHandle takes these
 * one by one: it first gives a waiting tutorial step its click, then lets IsPlayingGame decide
 * where the order goes. The focus marker made in OnStart shares its state with the code that moves
 * the focus; a key order switches it on and a touch switches it off. The remaining methods tie the
 * object to the app: it outlives scenes, sets the frame rate, and saves on pause and on being
 * disabled.
 */
#include "ui/input/PublicSceneObject.h"

#include <algorithm>

#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "data/services/QualitySetting.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Prefab.h"
#include "engine/sprites/Button.h"
#include "ui/Roles.h"
#include "ui/guide/UIGuideControllor.h"

namespace brakkovar {
namespace {

using KeyOrder = PublicSceneObject::KeyOrder;

// Needed in two places: Init sets it, and OnAppPause puts it back after a pause has lowered the
// rate to 0.
constexpr int kFrameRate = 30;

// One row of the table below. The function pointer picks the moment, so the press and the release
// of one key can give different orders.
struct Binding {
  Key key;
  bool (*happened)(Key);
  KeyOrder order;
};

// Rows are tried from top to bottom, and several can fire in one frame. Left and right need a
// release row too, because steering lasts as long as the key is held.
constexpr Binding kBindings[] = {
    {Key::Return, Input::WasPressed, KeyOrder::Enter},
    {Key::Left, Input::WasPressed, KeyOrder::LeftDown},
    {Key::Left, Input::WasReleased, KeyOrder::LeftUp},
    {Key::Right, Input::WasPressed, KeyOrder::RightDown},
    {Key::Right, Input::WasReleased, KeyOrder::RightUp},
    {Key::Up, Input::WasPressed, KeyOrder::Up},
    {Key::Down, Input::WasPressed, KeyOrder::Down},
    {Key::JoystickButton0, Input::WasPressed, KeyOrder::Enter},
};

// Whether the tutorial is waiting for just what this key does in a race.
bool AnswersGuideStep(KeyOrder key) {
  using enum UIGuideType;
  const auto guide = UIGuideControllor::Instance();
  return guide && ((key == KeyOrder::Up && guide->IsShowing(GamePlayerUIUseCurPropGuide)) ||
                   (key == KeyOrder::LeftDown && guide->IsShowing(GamePlayerUILeftGuide)) ||
                   (key == KeyOrder::RightDown && guide->IsShowing(GamePlayerUIRightGuide)));
}

}  // namespace

BRAK_COMPONENT(PublicSceneObject);

void PublicSceneObject::OnCreate() {
  Screen::SetFullScreen(false);
}

void PublicSceneObject::Init() {
  GetNode().KeepAcrossScenes();
  Screen::SetNeverSleeps(true);
  QualitySetting::Init();
  Screen::SetTargetFrameRate(kFrameRate);
}

void PublicSceneObject::OnStart() {
  // Until this has run, focusPoint has no marker node, a state that PlaceMarker checks for.
  focusPoint = FocusPoint(Instantiate("UIScene/AndroidTVPoint"));
}

void PublicSceneObject::OnAppPause(bool paused) {
  Screen::SetTargetFrameRate(paused ? 0 : kFrameRate);
  if (!paused) return;
  PlayerData::Instance().SaveData();
  ExchangeState::Get().SaveData();
}

void PublicSceneObject::OnDisable() {
  PlayerData::Instance().SaveData();
}

void PublicSceneObject::OnFrame() {
  // Touches come before keys, so a key used in the same frame as a touch still leaves the marker
  // on.
  if (std::ranges::any_of(Input::Pointers(), &Pointer::pressed)) focusPoint.SetKeysInUse(false);
  if (Input::WasPressed(Key::Escape)) {
    if (!isReceiveAndroidBackKeyEvent) return;
    AndroidBackKeyEvent.Raise();
  }
  for (const Binding& binding : kBindings) {
    if (binding.happened(binding.key)) KeyBoardHandle(binding.order);
  }
}

bool PublicSceneObject::IsPlayingGame() {
  // The scene is tested first, so outside the race scene the race flow is not asked at all.
  return GlobalConst::SceneName == SceneType::GameScene && !RaceFlow::Get().IsPause() &&
         !RaceFlow::Get().IsWin();
}

void PublicSceneObject::KeyBoardHandle(KeyOrder key) {
  focusPoint.SetKeysInUse(true);
  if (AnswersGuideStep(key)) focusPoint.OnClick();

  HudControls& hud = HudControls::Get();
  // Read after the guide's click: if that click ends a pause, the same press goes on to steer or
  // to use the prop.
  const bool racing = IsPlayingGame();
  switch (key) {
    case KeyOrder::Up:
      return racing ? hud.UsePropOnClick() : Arrow(0, 1);
    case KeyOrder::Down:
      // During a race the other arrows are taken, so this one key steps through the buttons in
      // list order and starts again after the last; Enter then clicks the chosen one.
      return racing ? SelectNextBtnInList() : Arrow(0, -1);
    case KeyOrder::LeftDown:
      isLeftKeySteering = racing;
      return racing ? hud.LeftDown() : Arrow(-1, 0);
    case KeyOrder::RightDown:
      isRightKeySteering = racing;
      return racing ? hud.RightDown() : Arrow(1, 0);
    case KeyOrder::LeftUp:
      // The exchange stands left of the || so that each release clears the flag, even during a
      // race. Pressed while racing and let go while paused, the key still sends LeftUp; pressed
      // and let go in a menu, it sends nothing.
      if (std::exchange(isLeftKeySteering, false) || racing) hud.LeftUp();
      return;
    case KeyOrder::RightUp:
      if (std::exchange(isRightKeySteering, false) || racing) hud.RightUp();
      return;
    case KeyOrder::Enter:
      return focusPoint.OnClick();
    case KeyOrder::Attack:
      if (racing) hud.UseFlyBmobProp();
      return;
    case KeyOrder::Jump:
      return racing ? hud.UseSpeedUpProp() : focusPoint.OnClick();
    case KeyOrder::Back:
      return;
  }
}

// A focused slider takes left and right for itself.
void PublicSceneObject::Arrow(int xInc, int yInc) {
  // Nudge returning false lets the arrow move the focus after all. Up and down have an xInc of 0
  // and skip the slider.
  const Ref<Button> focused = focusPoint.CurFocusItem();
  if (xInc != 0 && focused && focused->Responds() && focused->Nudge(xInc)) return;
  SelectNextBtn(xInc, yInc);
}

}  // namespace brakkovar
