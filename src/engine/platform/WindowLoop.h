// Drives the engine in the open window, on the machine's clock and at the screen's target frame rate.
#pragma once

#include <chrono>

namespace brakkovar {

class WindowLoop {
 public:
  // Waits for the frame's time, takes the window's events, then runs and shows the frame. While the window
  // is minimised the game stands still.
  void RunFrame();

 private:
  using Clock = std::chrono::steady_clock;

  void WaitForNextFrame();

  Clock::time_point due = Clock::now();
  Clock::time_point lastFrame = due;
};

}  // namespace brakkovar
