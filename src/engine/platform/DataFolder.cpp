#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Forever.h"

namespace brakkovar {
namespace {

namespace fs = std::filesystem;

// Empty unless the variable holds a full path.
fs::path PathInEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] == '/' ? value : "";
}

fs::path PlayersFolder() {
  if (const fs::path data = PathInEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "brakkovar";
  fs::path home = PathInEnvironment("HOME");
  if (const passwd* user = getpwuid(getuid()); home.empty() && user != nullptr) home = user->pw_dir;
  return home / ".local/share/brakkovar";
}

struct Location {
  fs::path folder = PlayersFolder();
  bool isPlayers = true;
};

}  // namespace

std::string DataFolder::Path() {
  const Location& location = Forever<Location>();
  const fs::path withSlash = location.folder / "";
  const fs::path folder = withSlash.parent_path();
  // A failure shows, with its reason, when a file is written there.
  std::error_code ignored;
  fs::create_directories(folder.parent_path(), ignored);
  mkdir(folder.c_str(), S_IRWXU);
  // Also one that an older build or the player made. A folder that a tool is pointed at keeps its mode: it
  // may well be shared.
  if (location.isPlayers) chmod(folder.c_str(), S_IRWXU);
  return withSlash;
}

void DataFolder::MoveTo(const std::string& folder) {
  Forever<Location>() = {fs::absolute(folder), false};
}

}  // namespace brakkovar
