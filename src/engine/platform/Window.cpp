/*
 * Holds one SDL window with its OpenGL ES context and fits the game's picture into it. Open starts
 * video, creates the window and fixes the picture's shape. From then on PumpEvents applies changed
 * Screen settings, measures the window again and passes events on to Engine, World or Input.
 * FramebufferSize and Viewport also answer without a window, but PumpEvents and Present hand the
 * window to SDL and need Open first.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <stb_image.h>

#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Forever.h"
#include "engine/platform/QuietProbe.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlInput.h"
#include "engine/scene/World.h"

namespace brakkovar {
namespace {

struct WindowState {
  SDL_Window* window = nullptr;
  // Width over height, read once in Open. FitScreenToWindow sets rounded sizes, and taking the
  // shape from those again would let it drift.
  float aspect = 1;
  glm::ivec2 framebuffer{0};
  bool minimised = false;
  bool fullScreen = false;
  bool neverSleeps = false;
};

WindowState& State() {
  return Forever<WindowState>();
}

// Must come straight after the SDL call that failed, as it adds SDL's latest error text.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo(Window::Kind kind) {
  // The hints have to be set before SDL_InitSubSystem, which acts on some of them as it starts.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without this a touch would also arrive as a mouse event, and one finger would be posted as two
  // pointers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (kind == Window::Kind::Offscreen) {
    // Override priority is needed to win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  const QuietProbe quiet;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot reach a display");

  // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named in the environment counts as chosen too, so a run without a display can still
  // be asked for on purpose.
  const bool wasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (!wasChosen && (driver == "offscreen" || driver == "dummy")) {
    throw std::runtime_error("cannot reach a display");
  }
}

// The attributes come before SDL_CreateWindow, since the window's pixel format is picked from
// them.
SDL_Window* CreateGlWindow(const std::string& title) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const QuietProbe quiet;
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                       Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) Fail("OpenGL ES 3 is not available");
  // Acts on the current context, which SDL_GL_CreateContext has just set.
  SDL_GL_SetSwapInterval(1);
  return window;
}

void SetIcon(SDL_Window* window) {
  constexpr int kChannels = 4;
  const auto file = Assets::Locate("Icon.png");
  int width = 0;
  int height = 0;
  // Asking for four channels gives RGBA whatever the file holds, which the row length and format
  // below rely on. With no file, or one that cannot be read, the window keeps its default icon.
  stbi_uc* pixels = file ? stbi_load(file->c_str(), &width, &height, nullptr, kChannels) : nullptr;
  if (pixels == nullptr) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, kChannels * 8,
                                                         width * kChannels, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, icon);
  // The surface borrows the pixels, so it goes before they are freed.
  SDL_FreeSurface(icon);
  stbi_image_free(pixels);
}

void FitScreenToWindow() {
  WindowState& state = State();
  SDL_GL_GetDrawableSize(state.window, &state.framebuffer.x, &state.framebuffer.y);
  const Vec2 room = state.framebuffer;
  // With 1920x1200 pixels and an aspect of 5/3, the candidates are 1920x1200 and 2000x1152; the
  // smaller of each side gives 1920x1152.
  const glm::ivec2 fitted = glm::round(glm::min(room, Vec2(room.y * state.aspect, room.x / state.aspect)));
  // At least one pixel each way, so that dividing by the screen's size stays possible.
  Screen::SetSize(std::max(fitted.x, 1), std::max(fitted.y, 1));
}

void FollowScreenSettings() {
  WindowState& state = State();
  // The exchange stores the wanted setting and returns the old one, so SDL is called just when it
  // changes.
  if (std::exchange(state.fullScreen, Screen::IsFullScreen()) != Screen::IsFullScreen()) {
    SDL_SetWindowFullscreen(state.window, state.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  if (std::exchange(state.neverSleeps, Screen::NeverSleeps()) != Screen::NeverSleeps()) {
    state.neverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

void SetMinimised(bool minimised) {
  // Tells the world once per change: being maximised after being restored sends no second notice.
  if (std::exchange(State().minimised, minimised) != minimised) World::Get().NotifyAppPause(minimised);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return SetMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return World::Get().NotifyAppFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    default:
      return;
  }
}

}  // namespace

void Window::Open(const std::string& title, Kind kind) {
  constexpr int kSmallestHeight = 180;
  if (IsOpen()) return;
  StartVideo(kind);
  WindowState& state = State();
  state.window = CreateGlWindow(title);
  // Has to be read before FitScreenToWindow, which uses it and then overwrites the screen's size.
  state.aspect = Screen::Aspect();
  FitScreenToWindow();
  if (kind == Kind::Offscreen) return;

  SetIcon(state.window);
  SDL_SetWindowMinimumSize(state.window, static_cast<int>(kSmallestHeight * state.aspect), kSmallestHeight);
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Window::IsOpen() {
  return State().window != nullptr;
}

glm::ivec2 Window::FramebufferSize() {
  return IsOpen() ? State().framebuffer : glm::ivec2(Screen::Size());
}

Rect Window::Viewport() {
  // Whole pixels: if 49 rows are left over, 24 lie below the picture and 25 above.
  const Vec2 corner = (FramebufferSize() - glm::ivec2(Screen::Size())) / 2;
  return {corner.x, corner.y, Screen::Size().x, Screen::Size().y};
}

void Window::PumpEvents() {
  // The order matters. Settings may resize the window, pumping lets SDL learn its new size, and
  // only then is the picture fitted, so that pointer positions below are worked out against the
  // present viewport.
  FollowScreenSettings();
  SDL_PumpEvents();
  FitScreenToWindow();

  glm::ivec2 size;
  SDL_GetWindowSize(State().window, &size.x, &size.y);
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) {
      Engine::RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window);
    } else {
      PostSdlInput(event, size);
    }
  }
}

bool Window::IsMinimised() {
  return State().minimised;
}

void Window::Present() {
  SDL_GL_SwapWindow(State().window);
}

}  // namespace brakkovar
