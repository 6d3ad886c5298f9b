// The order of a frame. Whoever drives the game (the window, a test, a tool) supplies the frame times.
#pragma once

namespace brakkovar {

class Engine {
 public:
  enum class Draw { No, Yes };

  static void RunFrame(double seconds, Draw draw);
  // Disables and destroys every object, which is when the game saves.
  static void Shutdown();
};

}  // namespace brakkovar
