#include "engine/platform/WindowLoop.h"

#include <algorithm>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace brakkovar {

void WindowLoop::RunFrame() {
  WaitForNextFrame();
  Window::PumpEvents();
  if (Window::IsMinimised()) return;

  const Clock::time_point now = Clock::now();
  const std::chrono::duration<double> sinceLastFrame = now - lastFrame;
  lastFrame = now;
  Engine::RunFrame(sinceLastFrame.count(), Engine::Draw::Yes);
  Window::Present();
}

// Counted from when the last frame was due, so that oversleeping does not add up. Lost time is not chased.
void WindowLoop::WaitForNextFrame() {
  const int rate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : Time::kStepsPerSecond;
  due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
  std::this_thread::sleep_until(due);
}

}  // namespace brakkovar
