/*
 * Feeds window events to the loop one at a time, running it once after each, and reads from Diary
 * what reached the game. While minimised the loop goes on taking events but runs no frames.
 */
#include <SDL.h>

#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/scene/Component.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

class Diary : public Component {
 public:
  std::string entries;

 private:
  void OnFrame() override { entries += "frame "; }
  void OnAppPause(bool paused) override { entries += paused ? "pause " : "resume "; }
};

TEST(WindowLoop, TheGameStandsStillWhileMinimisedAndCanStillBeClosed) {
  Screen::SetSize(64, 36);
  Window::Open("Test", Window::Kind::Offscreen);
  const auto& diary = Node::Create("Diary").AddComponent<Diary>();
  WindowLoop loop;
  const auto after = [&](SDL_Event event) {
    SDL_PushEvent(&event);
    loop.RunFrame();
  };

  // Restoring a window that is not minimised just gives a frame, and minimising twice pauses once.
  // The last change leaves the window minimised, so the quit that follows arrives during a pause.
  for (const Uint8 change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                             SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED}) {
    after({.window = {.type = SDL_WINDOWEVENT, .event = change}});
  }
  after({.type = SDL_QUIT});
  EXPECT_EQ(diary.entries, "frame pause resume frame pause ");
  EXPECT_TRUE(Engine::IsQuitRequested());
}

}  // namespace
}  // namespace brakkovar
