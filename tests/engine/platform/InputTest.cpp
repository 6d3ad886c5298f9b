/*
 * Posts key, pointer and SDL events and checks what Input shows frame by frame. Posted events wait
 * for the next frame, so the tests post first, run a frame and then look; events that would hide
 * one another within a frame are spread over several.
 */
#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlInput.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

std::vector<Pointer> PointersOfNextFrame() {
  RunFrames(1);
  // A copy, since the next frame changes the list.
  return {Input::Pointers().begin(), Input::Pointers().end()};
}

TEST(Input, TapsQuickerThanAFrameAreAllSeen) {
  // The second press changes nothing because the key is already down. The four real changes take
  // one frame each, and the fifth frame shows none.
  for (const bool down : {true, true, false, true, false}) Input::PostKey(Key::Up, down);
  std::string seen;
  for (int frame = 0; frame < 5; ++frame) {
    RunFrames(1);
    seen += Input::WasPressed(Key::Up) ? 'v' : Input::WasReleased(Key::Up) ? '^' : '.';
  }
  EXPECT_EQ(seen, "v^v^.");
}

TEST(Input, OneFingerStaysDownWhileAnotherFlicks) {
  Input::PostPointerDown(1, {10, 10});
  Input::PostPointerDown(2, {500, 10});
  Input::PostPointerMove(2, {550, 10});
  Input::PostPointerUp(2, {600, 10});
  // The flick's press is shown where it began. Its move to 550 is folded into the release at 600
  // one frame later, while the first finger is simply held.
  EXPECT_THAT(PointersOfNextFrame(),
              ElementsAre(FieldsAre(1, Vec2(10, 10), true, false), FieldsAre(2, Vec2(500, 10), true, false)));
  EXPECT_THAT(PointersOfNextFrame(), ElementsAre(FieldsAre(1, Vec2(10, 10), false, false),
                                                 FieldsAre(2, Vec2(600, 10), false, true)));
  EXPECT_THAT(PointersOfNextFrame(), ElementsAre(FieldsAre(1, Vec2(10, 10), false, false)));
}

TEST(Input, AHoveringMouseIsNoPointer) {
  Input::PostPointerMove(Input::kMouse, {5, 6});
  EXPECT_THAT(PointersOfNextFrame(), IsEmpty());
  EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));
}

TEST(Input, FingersAndPadsArriveAsPointersAndKeys) {
  const SDL_Event events[] = {
      {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.25F, .y = 0.75F}},
      {.jhat = {.type = SDL_JOYHATMOTION, .value = SDL_HAT_LEFTUP}},
      {.jbutton = {.type = SDL_JOYBUTTONDOWN, .button = 1, .state = SDL_PRESSED}},
      {.cbutton = {
           .type = SDL_CONTROLLERBUTTONDOWN, .button = SDL_CONTROLLER_BUTTON_A, .state = SDL_PRESSED}}};
  for (const SDL_Event& event : events) PostSdlInput(event, Screen::Size());

  EXPECT_THAT(PointersOfNextFrame(),
              ElementsAre(FieldsAre(testing::Ne(Input::kMouse), Vec2(320, 180), true, false)));
  // The frame run just above also took in the key events, so no further frame may run before this.
  auto pressed = EnumValues<Key>();
  std::erase_if(pressed, [](Key key) { return !Input::WasPressed(key); });
  EXPECT_THAT(pressed, ElementsAre(Key::Left, Key::Up, Key::Escape, Key::JoystickButton0));
}

}  // namespace
}  // namespace brakkovar
