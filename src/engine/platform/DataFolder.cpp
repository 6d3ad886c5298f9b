#include "engine/platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"

namespace brakkovar {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockName = "lock";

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
  // Without the final '/'.
  fs::path Folder() const { return (folder / "").parent_path(); }

  fs::path folder = PlayersFolder();
  bool isPlayers = true;
  bool isClaimed = false;
  bool isToldUnwritable = false;
};

// No error when the folder is there, or has just been made.
std::error_code Make(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder.parent_path(), error);
  if (error) return error;
  if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) return {errno, std::generic_category()};
  return {};
}

// Why no file can be made in the folder; no error when one can.
std::error_code WhyUnwritable(const fs::path& folder) {
  if (const std::error_code error = Make(folder)) return error;
  const bool isWritable = faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
  return isWritable ? std::error_code() : std::error_code(errno, std::generic_category());
}

// Open for as long as the process runs. Where no file can be made, none is needed: a copy of the game that
// could have made it cannot save there either.
int OpenLockFile(const fs::path& path) {
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  return file >= 0 ? file : open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

std::string DataFolder::Path() {
  const Location& location = Forever<Location>();
  const fs::path folder = location.Folder();
  // A failure shows, with its reason, when a file is written there.
  Make(folder);
  // Also one that an older build or the player made. A folder that a tool is pointed at keeps its mode: it
  // may well be shared. One that is private already is left untouched, even to the time of its last change.
  struct stat status {};
  const bool isPrivate = stat(folder.c_str(), &status) == 0 && (status.st_mode & ALLPERMS) == S_IRWXU;
  if (location.isPlayers && !isPrivate) chmod(folder.c_str(), S_IRWXU);
  return folder / "";
}

void DataFolder::MoveTo(const std::string& folder) {
  Forever<Location>() = {fs::absolute(folder), false};
}

void DataFolder::Claim() {
  Location& location = Forever<Location>();
  if (std::exchange(location.isClaimed, true)) return;
  // The lock belongs to the open file, which a forked child shares, and the system drops it with the last
  // descriptor. It is never let go by hand, which would free it for a child's parent too.
  const int file = OpenLockFile(fs::path(Path()) / kLockName);
  if (file < 0 || TEMP_FAILURE_RETRY(flock(file, LOCK_EX | LOCK_NB)) == 0) return;
  const int reason = errno;
  close(file);
  // A file system without locks refuses, and the game goes without, as it does for its writes.
  if (reason != EWOULDBLOCK) return;
  location.isClaimed = false;
  throw std::runtime_error(fmt::format("another copy of the game is using {}", location.Folder().string()));
}

void DataFolder::TellWriteFailure(const std::string& line) {
  Location& location = Forever<Location>();
  const std::error_code unwritable = WhyUnwritable(location.Folder());
  if (!unwritable) return Log::TellPlayer(line);
  if (std::exchange(location.isToldUnwritable, true)) return;
  Log::TellPlayer(fmt::format("cannot write to {}: {}; progress will not be saved",
                              location.Folder().string(), unwritable.message()));
}

}  // namespace brakkovar
