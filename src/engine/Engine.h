// The order of a frame. Whoever drives the game (the window, a test, a tool) supplies the frame times.
#pragma once

namespace brakkovar {

class Engine {
 public:
  enum class Draw { No, Yes };

  static void RunFrame(double seconds, Draw draw);
  // Disables and destroys every object, which is when the game saves.
  static void Shutdown();

  // Asks whoever drives the game to stop after this frame.
  static void RequestQuit() { quitRequested = true; }
  static bool IsQuitRequested() { return quitRequested; }

 private:
  static inline bool quitRequested = false;
};

}  // namespace brakkovar
