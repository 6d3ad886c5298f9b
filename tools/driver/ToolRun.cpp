#include "driver/ToolRun.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "driver/Command.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace brakkovar {
namespace {

bool hasLoggedError = false;

}  // namespace

ToolRun::ToolRun(const std::string& dataFolder, bool verbose)
    : scratchFolder(std::filesystem::temp_directory_path() / "brakkovar-tool-XXXXXX") {
  if (!dataFolder.empty()) {
    DataFolder::MoveTo(dataFolder);
    // As the game does, so that a tool and a game on one folder cannot throw away what the other saves.
    DataFolder::Claim();
  }
  if (mkdtemp(scratchFolder.data()) == nullptr) throw CommandError("cannot make " + scratchFolder);
  if (dataFolder.empty()) DataFolder::MoveTo(scratchFolder);

  Log::SetListener([verbose](Log::Level level, const std::string& line) {
    hasLoggedError |= level == Log::Level::Error;
    if (level != Log::Level::Info) std::cerr << (level == Log::Level::Error ? "error: " : "warning: ");
    if (level != Log::Level::Info || verbose) std::cerr << line << '\n';
  });
}

ToolRun::~ToolRun() {
  std::error_code ignored;
  std::filesystem::remove_all(scratchFolder, ignored);
}

int ToolRun::ExitStatus() {
  return hasLoggedError ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace brakkovar
