/*
 * Takes one SDL event at a time and, by its type, posts a key, text, pointer or wheel change to
 * Input, or opens or closes a pad. Keys and buttons are looked up in small tables. Mouse and
 * finger positions are first brought to a share of the window and then to pixels of the game's
 * picture. A pad whose layout SDL knows speaks through controller events, so its raw button events
 * are dropped and its hat counts just for directions the layout leaves out. No state is kept here;
 * SDL finds open pads by their instance id.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/platform/Window.h"

namespace brakkovar {
namespace {

template <class Code>
struct Binding {
  Code code;
  Key key;
};

// Several codes may lead to one key, as both Enter keys do. A code that is not listed posts
// nothing.
constexpr Binding<SDL_Keycode> kKeyboard[] = {
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_RETURN, Key::Return},  {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace}};

constexpr Binding<int> kGamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
    {SDL_CONTROLLER_BUTTON_A, Key::JoystickButton0}, {SDL_CONTROLLER_BUTTON_B, Key::Escape}};

// For a pad whose layout SDL does not know.
constexpr Binding<int> kJoystickButtons[] = {{0, Key::JoystickButton0}, {1, Key::Escape}};

// Also for a pad whose known layout leaves out its D-pad.
struct HatDirection {
  Uint8 direction;
  SDL_GameControllerButton button;  // the same side of the D-pad in a known layout
  Key key;
};

constexpr HatDirection kJoystickHat[] = {{SDL_HAT_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
                                         {SDL_HAT_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
                                         {SDL_HAT_UP, SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
                                         {SDL_HAT_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down}};

void PostBound(const auto& bindings, int code, bool down) {
  for (const auto& binding : bindings) {
    if (binding.code == code) Input::PostKey(binding.key, down);
  }
}

// From a share of the window, counted from its top left.
Vec2 ToScreen(Vec2 share) {
  // SDL counts y downwards and the picture counts it upwards, hence the 1 - y. With a framebuffer
  // of 1000x600 and a viewport of 800x600 at (100, 0), a share of (0.5, 0.25) becomes (500, 450)
  // and then (400, 450). On the border beside the picture the result lies outside it, and may be
  // negative.
  const Rect viewport = Window::Viewport();
  return Vec2(share.x, 1 - share.y) * Vec2(Window::FramebufferSize()) - Vec2(viewport.x, viewport.y);
}

void PostKeyboard(const SDL_KeyboardEvent& event) {
  // Only deleting text repeats while a key is held.
  if (event.repeat != 0 && event.keysym.sym == SDLK_BACKSPACE) Input::PostKey(Key::Backspace, false);
  // A repeated Backspace gets here just after its release was posted, so Input is told up, then
  // down, for each repeat.
  PostBound(kKeyboard, event.keysym.sym, event.state == SDL_PRESSED);
}

void PostMouseButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const auto post = event.state == SDL_PRESSED ? Input::PostPointerDown : Input::PostPointerUp;
  // The mouse is measured in window units, so dividing by the window's size in the same units
  // gives the share that ToScreen needs.
  post(Input::kMouse, ToScreen(Vec2(event.x, event.y) / windowSize));
}

void PostFinger(const SDL_TouchFingerEvent& event, void (*post)(int, Vec2)) {
  constexpr SDL_FingerID kIdBits = 0xffffff;
  // SDL's finger ids have 64 bits; the low 24 fit an int, and adding kMouse + 1 keeps them apart
  // from the mouse. Touch positions already come as shares from 0 to 1, so no window size is
  // needed.
  post(Input::kMouse + 1 + static_cast<int>(event.fingerId & kIdBits), ToScreen({event.x, event.y}));
}

bool IsGamepad(SDL_JoystickID id) {
  return SDL_GameControllerFromInstanceID(id) != nullptr;
}

// Takes a device index, which is what SDL sends when a pad is added; removal and input events
// carry an instance id instead. A pad must be open before SDL reports its buttons.
void OpenPad(int index) {
  if (SDL_GameControllerOpen(index) == nullptr) SDL_JoystickOpen(index);
}

void ClosePad(SDL_JoystickID id) {
  // Asked first because an open controller also has an open joystick beneath it, and each must be
  // closed by the call that matches how OpenPad opened it.
  if (IsGamepad(id)) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
  } else if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id)) {
    SDL_JoystickClose(joystick);
  }
}

void PostJoystickButton(const SDL_JoyButtonEvent& event) {
  // SDL sends raw button events for known gamepads as well, which would post their presses twice.
  if (!IsGamepad(event.which)) PostBound(kJoystickButtons, event.button, event.state == SDL_PRESSED);
}

// SDL may know a pad's layout and still leave its D-pad out, as it does for a pad that tells it no more than
// its counts of axes, buttons and hats. The hat is then the only way to those keys.
bool IsInLayout(SDL_GameController* pad, SDL_GameControllerButton button) {
  return SDL_GameControllerGetBindForButton(pad, button).bindType != SDL_CONTROLLER_BINDTYPE_NONE;
}

void PostJoystickHat(const SDL_JoyHatEvent& event) {
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.which);
  for (const auto& [direction, button, key] : kJoystickHat) {
    // The hat's value is a set of bits, so a diagonal holds two keys: left with up posts Left and
    // Up as down, Right and Down as up. Posting the released sides too is what lets go of a key
    // when the hat moves on.
    if (pad == nullptr || !IsInLayout(pad, button)) Input::PostKey(key, (event.value & direction) != 0);
  }
}

}  // namespace

void PostSdlInput(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PostKeyboard(event.key);
    case SDL_TEXTINPUT:
      return Input::PostText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return PostMouseButton(event.button, windowSize);
    case SDL_MOUSEMOTION:
      return Input::PostPointerMove(Input::kMouse,
                                    ToScreen(Vec2(event.motion.x, event.motion.y) / windowSize));
    case SDL_MOUSEWHEEL:
      return Input::PostWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return PostFinger(event.tfinger, Input::PostPointerDown);
    case SDL_FINGERMOTION:
      return PostFinger(event.tfinger, Input::PostPointerMove);
    case SDL_FINGERUP:
      return PostFinger(event.tfinger, Input::PostPointerUp);
    case SDL_JOYDEVICEADDED:
      return OpenPad(event.jdevice.which);
    case SDL_JOYDEVICEREMOVED:
      return ClosePad(event.jdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return PostBound(kGamepadButtons, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      return PostJoystickButton(event.jbutton);
    case SDL_JOYHATMOTION:
      return PostJoystickHat(event.jhat);
    default:
      return;
  }
}

}  // namespace brakkovar
