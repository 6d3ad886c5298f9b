// The whole game without a player: headless, on a virtual clock, steered by commands. One to a process.
//
//   Driver game;
//   game.Run("wait 3; key Return; shot menu.png");
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/Boot.h"
#include "engine/Engine.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Input.h"

namespace brakkovar {

struct DriverOptions {
  std::string scene{kFirstScene};  // empty for none
  glm::ivec2 screenSize{1280, 720};
  std::uint64_t seed = 1;
  DateTime date{2024, 3, 15, 12};
};

class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 30;

  // The game boots when it is first needed, so that commands can prepare its save before.
  explicit Driver(DriverOptions options = {});
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  // Runs commands, one to a line or parted by "; ", and returns what they print. A line that starts with
  // '#' is a comment. Throws CommandError, with the command in its text and what came before it printed, at
  // the first that fails.
  std::string Run(std::string_view script);

  // --- What commands are made of

  // Runs one frame, without drawing unless it is replaced.
  std::function<void()> runFrame = [] { Engine::RunFrame(kFrameSeconds, Engine::Draw::No); };

  void BootIfDue();
  void RunFrames(int count);
  void Wait(double seconds);
  // Runs frames until `done` holds; false when the time runs out first.
  [[nodiscard]] bool Until(const std::function<bool()>& done, double limitSeconds);
  // Down for a frame, then up for a frame.
  void Press(Key key);
  void Click(Vec2 screenPoint);
  // Adds a line to what Run returns.
  void Print(std::string_view line);

 private:
  void RunLines(std::string_view script);
  void RunCommand(std::string_view line);

  DriverOptions options;
  bool booted = false;
  std::string printed;
};

}  // namespace brakkovar
