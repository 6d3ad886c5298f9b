// Runs the game headless from a script or from standard input. Fails on a failed command or a logged error.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

#include "driver/Command.h"
#include "driver/Driver.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace brakkovar {
namespace {

constexpr const char* kUsage =
    "usage: playtest [--data DIR] [--size WxH] [--seed N] [--date ISO] [--scene NAME|none] [--verbose] "
    "[SCRIPT]";

struct Settings {
  DriverOptions driver;
  std::string dataFolder;
  std::string script;
  bool verbose = false;
};

bool ReadOption(Settings& settings, std::string_view option, const std::string& value) {
  char excess = 0;
  if (option == "--size") {
    glm::ivec2& size = settings.driver.screenSize;
    return std::sscanf(value.c_str(), "%4dx%4d%c", &size.x, &size.y, &excess) == 2 && size.x > 0 &&
           size.y > 0;
  }
  if (option == "--seed")
    return std::sscanf(value.c_str(), "%" SCNu64 "%c", &settings.driver.seed, &excess) == 1;
  if (option == "--date") {
    const auto date = DateTime::Parse(value);
    settings.driver.date = date.value_or(DateTime());
    return date.has_value();
  }
  if (option == "--scene") settings.driver.scene = value == "none" ? "" : value;
  if (option == "--data") settings.dataFolder = value;
  return option == "--scene" || option == "--data";
}

Settings ReadSettings(std::span<char*> words) {
  Settings settings;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == "--verbose") {
      settings.verbose = true;
    } else if (!word.starts_with('-') && settings.script.empty()) {
      settings.script = word;
    } else if (++i == words.size() || !ReadOption(settings, word, words[i])) {
      throw CommandError(kUsage);
    }
  }
  return settings;
}

// A data folder for one run, so that a script never touches the player's save.
class ScratchData {
 public:
  ScratchData() {
    if (mkdtemp(folder.data()) == nullptr) throw CommandError("cannot make " + folder);
  }
  ~ScratchData() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  const std::string& Folder() const { return folder; }

 private:
  std::string folder = std::filesystem::temp_directory_path() / "brakkovar-playtest-XXXXXX";
};

int errorCount = 0;

void ListenToLog(bool verbose) {
  Log::SetListener([verbose](Log::Level level, const std::string& line) {
    if (level == Log::Level::Error) ++errorCount;
    if (level == Log::Level::Info && !verbose) return;
    std::cerr << (level == Log::Level::Error     ? "error: "
                  : level == Log::Level::Warning ? "warning: "
                                                 : "")
              << line << '\n';
  });
}

void Playtest(const Settings& settings) {
  std::ifstream file(settings.script);
  if (!settings.script.empty() && !file) throw CommandError("cannot read " + settings.script);
  std::istream& script = settings.script.empty() ? std::cin : file;

  const ScratchData scratch;
  DataFolder::MoveTo(settings.dataFolder.empty() ? scratch.Folder() : settings.dataFolder);
  ListenToLog(settings.verbose);
  Driver driver(settings.driver);
  for (std::string line; std::getline(script, line);) std::cout << driver.Run(line) << std::flush;
}

}  // namespace
}  // namespace brakkovar

int main(int argc, char** argv) {
  try {
    brakkovar::Playtest(brakkovar::ReadSettings(std::span(argv, static_cast<std::size_t>(argc)).subspan(1)));
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return brakkovar::errorCount == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
