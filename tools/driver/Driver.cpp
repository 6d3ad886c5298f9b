/*
 * Steers the game by script: Run splits the text into commands, looks each up by its first word
 * and lets it act on the driver. Waits, key presses and clicks all come down to RunFrames, which
 * boots the game if that is still due. Printed lines gather in one buffer, which Run returns or,
 * on failure, attaches to the error.
 */
#include "driver/Driver.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "driver/Command.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/platform/Screen.h"

namespace brakkovar {

Driver::Driver(DriverOptions chosen) : options(std::move(chosen)) {
  Screen::SetSize(options.screenSize.x, options.screenSize.y);
  Random::Seed(options.seed);
  Calendar::Set(options.date);
}

Driver::~Driver() {
  ShutDown();
}

std::string Driver::Run(std::string_view script) {
  // A command may itself run commands.
  std::string outer = std::exchange(printed, {});
  try {
    RunLines(script);
  } catch (CommandError& error) {
    // Puts this run's output before what a nested run already left in the error, then gives the
    // outer run its buffer back.
    error.printed.insert(0, std::exchange(printed, std::move(outer)));
    throw;
  }
  return std::exchange(printed, std::move(outer));
}

void Driver::RunLines(std::string_view script) {
  for (std::string_view line : Split(script, '\n')) {
    if (Trim(line).starts_with('#')) continue;
    // "wait 3; key Return" is cut at 6. Only the semicolon is removed with the command, as Trim
    // takes the blank. A semicolon without a blank after it stays in the argument.
    for (std::size_t end = line.find("; "); end != std::string_view::npos; end = line.find("; ")) {
      RunCommand(Trim(line.substr(0, end)));
      line.remove_prefix(end + 1);
    }
    RunCommand(Trim(line));
  }
}

void Driver::RunCommand(std::string_view line) {
  if (line.empty()) return;
  try {
    Arguments arguments(line);
    const Command& command = FindCommand(arguments.Word());
    if (command.needsGame) BootIfDue();
    command.run(*this, arguments);
    // Checked after the run, so a command with a word too many has already acted when it fails.
    arguments.RequireEnd();
  } catch (const std::exception& error) {
    CommandError failure(fmt::format("{}: {}", line, error.what()));
    // Also what a command that runs commands had from them.
    if (const auto* inner = dynamic_cast<const CommandError*>(&error)) failure.printed = inner->printed;
    throw failure;
  }
}

void Driver::BootIfDue() {
  // The flag is set before Boot runs, so frames run during the boot do not start another.
  if (!std::exchange(booted, true)) Boot(options.scene);
}

void Driver::RunFrames(int count) {
  BootIfDue();
  for (int i = 0; i < count; ++i) {
    // A server lives in real time.
    if (Http::IsBusy()) std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
    runFrame();
  }
}

void Driver::Wait(double seconds) {
  // Rounded to whole frames: 0.5 seconds are 15 frames, and 0.01 seconds are none.
  RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool Driver::Until(const std::function<bool()>& done, double limitSeconds) {
  BootIfDue();
  // The condition is tested before the first frame and again after the last, so a limit of 0 still
  // tests it once.
  for (double waited = 0; !done(); waited += kFrameSeconds) {
    if (waited >= limitSeconds) return false;
    RunFrames(1);
  }
  return true;
}

void Driver::Press(Key key) {
  Input::PostKey(key, true);
  Input::PostKey(key, false);
  RunFrames(2);
}

void Driver::Click(Vec2 screenPoint) {
  Input::PostPointerDown(Input::kMouse, screenPoint);
  Input::PostPointerUp(Input::kMouse, screenPoint);
  RunFrames(2);
}

void Driver::Print(std::string_view line) {
  printed.append(line).push_back('\n');
}

}  // namespace brakkovar
