// What every test has: a data folder of its own, tests/fixtures/ laid over the assets, seed 1, a
// calendar that starts at noon on 15 March 2024, and a failure for each logged error that it does not expect.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace brakkovar {

inline constexpr double kFrameSeconds = 1.0 / 30;

void RunFrames(int count);
void RunSeconds(double seconds);
// Runs frames until `done` holds; false when the time runs out first.
[[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limitSeconds);

// Runs `run` as one start of the game: in a process of its own, which shares only the data folder with the
// test, and fails the test when it has failed. The game that `run` starts is closed, and so saved, as it
// ends.
void RunAsANewStart(const std::function<void()>& run);

// Builds a prefab written in the test.
Node& Build(std::string_view json);
// Replaces or adds a file of the assets for this test alone.
void OverrideAsset(std::string_view path, std::string_view content);

// While one of these exists, log lines are collected here and errors do not fail the test.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> lines;
  std::vector<std::string> errors;

 private:
  Log::Listener previous;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "which is " << glm::distance(arg, expected) << " away";
  return glm::distance(arg, expected) <= tolerance;
}

}  // namespace brakkovar
