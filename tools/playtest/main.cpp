// Runs the game headless from a script or from standard input. Fails on a failed command or a logged error.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>

#include "driver/Command.h"
#include "driver/Driver.h"
#include "driver/ToolRun.h"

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

// Returns false for an unknown option or a value that does not parse; ReadSettings answers both
// with the usage text.
bool ReadOption(Settings& settings, std::string_view option, const std::string& value) {
  char excess = 0;
  if (option == "--size") {
    glm::ivec2& size = settings.driver.screenSize;
    // The last %c catches leftovers: 800x600 fills two fields and passes, 800x600a fills three and
    // fails. %4d reads at most four characters, so 12345x600 fails at the 5.
    return std::sscanf(value.c_str(), "%4dx%4d%c", &size.x, &size.y, &excess) == 2 && size.x > 0 &&
           size.y > 0;
  }
  if (option == "--seed") {
    return std::sscanf(value.c_str(), "%" SCNu64 "%c", &settings.driver.seed, &excess) == 1;
  }
  if (option == "--date") {
    const auto date = DateTime::Parse(value);
    settings.driver.date = date.value_or(DateTime());
    return date.has_value();
  }
  if (option == "--scene") settings.driver.scene = value == "none" ? "" : value;
  if (option == "--data") settings.dataFolder = value;
  return option == "--scene" || option == "--data";
}

// An option takes the next word as its value, whatever that looks like. A second word without a
// dash falls through to ReadOption, which knows no such option, and so ends in the usage text.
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

void Playtest(const Settings& settings) {
  std::ifstream file(settings.script);
  if (!settings.script.empty() && !file) throw CommandError("cannot read " + settings.script);
  std::istream& script = settings.script.empty() ? std::cin : file;

  // Made before the driver, so it is still there while the driver is destroyed.
  const ToolRun run(settings.dataFolder, settings.verbose);
  Driver driver(settings.driver);
  for (std::string line; std::getline(script, line);) {
    try {
      // Flushed after each command, so its output is out before the next one starts. What a failed
      // command had printed comes with the error, and the rethrow ends the script there.
      std::cout << driver.Run(line) << std::flush;
    } catch (const CommandError& error) {
      std::cout << error.printed << std::flush;
      throw;
    }
  }
}

}  // namespace
}  // namespace brakkovar

int main(int argc, char** argv) {
  try {
    // The settings are read inside the try, so a wrong option is reported like a failed command.
    brakkovar::Playtest(brakkovar::ReadSettings(std::span(argv, static_cast<std::size_t>(argc)).subspan(1)));
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return brakkovar::ToolRun::ExitStatus();
}
