/*
 * Holds the test program's main function and the helpers that step the engine by fixed frames.
 * main prepares the process, runs the tests and then removes the scratch folder, which serves both
 * as the data folder and as a layer of assets. A listener shuts the engine down after each test.
 * Logged errors become test failures through a log listener, which LogCapture replaces for as long
 * as it lives.
 */
#include "support/Testing.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <gtest/gtest-spi.h>

#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "engine/scene/Prefab.h"

namespace brakkovar {
namespace {

namespace fs = std::filesystem;

const fs::path& ScratchFolder() {
  static const fs::path folder = [] {
    // mkdtemp overwrites the X's in place, so the path has to be a writable string.
    std::string name = fs::temp_directory_path() / "brakkovar-test-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) std::abort();
    return name;
  }();
  return folder;
}

// googletest sends this event after it has destroyed the fixture, so the shutdown here does not
// pull the engine from under a live one.
class ShutdownAfterTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& /*test*/) override { Engine::Shutdown(); }
};

void PrepareProcess() {
  setenv("XDG_DATA_HOME", ScratchFolder().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Assets::AddOverlay(fs::path(Assets::Folder()).parent_path() / "tests/fixtures");
  Assets::AddOverlay(ScratchFolder() / "assets");
  setenv("no_proxy", "*", 1);
  Random::Seed(1);
  Calendar::Set(DateTime(2024, 3, 15, 12));
  Device::AssumeNetworkReachable(true);
  Log::SetListener([](Log::Level level, const std::string& line) {
    if (level == Log::Level::Error) ADD_FAILURE() << "logged error: " << line;
  });
}

}  // namespace

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) Engine::RunFrame(kFrameSeconds, Engine::Draw::No);
}

void RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

// Asks `done` before each frame and once more after the last, so a condition that already holds
// costs no frame.
bool RunUntil(const std::function<bool()>& done, double limitSeconds) {
  for (double waited = 0; !done(); waited += kFrameSeconds) {
    if (waited >= limitSeconds) return false;
    RunFrames(1);
  }
  return true;
}

void RunAsANewStart(const std::function<void()>& run) {
  const auto runAndExit = [&] {
    testing::TestPartResultArray results;
    {
      // Collects the failures of all threads in `results`, and gives reporting back at the end of
      // this scope, before they are read.
      const testing::ScopedFakeTestPartResultReporter reporter(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
      run();
    }
    // All that the test sees of this process is its exit code and what it writes to the error stream.
    bool failed = false;
    for (int i = 0; i < results.size(); ++i) {
      const testing::TestPartResult& result = results.GetTestPartResult(i);
      if (result.failed()) std::cerr << result << '\n';
      failed = failed || result.failed();
    }
    std::_Exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
  };
  // The empty pattern accepts whatever was written to the error stream; the exit code alone
  // decides.
  EXPECT_EXIT(runAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

Node& Build(std::string_view json) {
  static int count = 0;
  const std::string path = fmt::format("Inline{}", ++count);
  Prefab::Define(path, json);
  return Instantiate(path);
}

void OverrideAsset(std::string_view path, std::string_view content) {
  const fs::path file = ScratchFolder() / "assets" / path;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

// The listener holds `this`, so the object must stay where it is, and nested captures must end in
// reverse order to restore the right listener. `lines` and `errors` are declared before
// `previous`, and so exist when the listener is set.
LogCapture::LogCapture()
    : previous(Log::SetListener([this](Log::Level level, const std::string& line) {
        lines.push_back(line);
        if (level == Log::Level::Error) errors.push_back(line);
      })) {}

LogCapture::~LogCapture() {
  Log::SetListener(previous);
}

}  // namespace brakkovar

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  brakkovar::PrepareProcess();
  testing::UnitTest::GetInstance()->listeners().Append(new brakkovar::ShutdownAfterTest);
  const int result = RUN_ALL_TESTS();
  std::filesystem::remove_all(brakkovar::ScratchFolder());
  return result;
}
