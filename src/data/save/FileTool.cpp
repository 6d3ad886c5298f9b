/*
 * Works on files by names relative to the data folder, which PathOf turns into full paths; the two
 * copy operations take their paths as given. ReadFile logs a failure and gives no text, writing
 * and renaming tell the player, and deleting and copying throw.
 */
#include "data/save/FileTool.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace brakkovar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPathPreference = "DataPath";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string PathOf(std::string_view fileName) {
  return FileTool::RootPath().append(fileName);
}

}  // namespace

std::string FileTool::RootPath() {
  std::string path = DataFolder::Path();
  if (path.empty()) {
    Log::Warning("The device reports no data folder; using the one remembered.");
    return Preferences::GetString(kPathPreference);
  }
  // Stored only while nothing is remembered; a different folder reported later is used but does
  // not replace it.
  if (Preferences::GetString(kPathPreference).empty()) Preferences::SetString(kPathPreference, path);
  return path;
}

bool FileTool::IsFileExists(std::string_view fileName) {
  std::error_code error;
  // With the error code a failed check counts as false instead of throwing. A folder of that name
  // is false too.
  return fs::is_regular_file(PathOf(fileName), error);
}

std::optional<std::string> FileTool::ReadFile(std::string_view fileName, bool onlyreadline) {
  try {
    std::string text = ReadWholeFile(PathOf(fileName));
    // Left in place, the mark would become part of the first line and spoil its decoding.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    if (!onlyreadline) return text;
    if (text.empty()) return std::nullopt;
    // "abc\r\ndef" gives "abc". Without a line break the whole text is returned, and a text that
    // starts with one gives an empty line, not nullopt.
    return text.substr(0, text.find_first_of("\r\n"));
  } catch (const std::system_error& error) {
    Log::Warning("{}", error.what());
    return std::nullopt;
  }
}

bool FileTool::createORwriteFile(std::string_view fileName, std::string_view info) {
  try {
    WriteFileAtomically(PathOf(fileName), std::string(info) + '\n');
    return true;
  } catch (const std::system_error& error) {
    DataFolder::TellWriteFailure(fmt::format("Could not save: {}", error.what()));
    return false;
  }
}

void FileTool::RenameFile(std::string_view fileName, std::string_view newName) {
  std::error_code error;
  fs::rename(PathOf(fileName), PathOf(newName), error);
  if (error) {
    DataFolder::TellWriteFailure(fmt::format("Could not move {}: {}", PathOf(fileName), error.message()));
  }
}

void FileTool::DelectFile(std::string_view fileName) {
  // A file that does not exist is no error here; other failures throw.
  fs::remove(PathOf(fileName));
}

void FileTool::CopyFolder(const std::string& from, const std::string& to) {
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void FileTool::CopyFile(const std::string& from, const std::string& to, bool overWrite) {
  fs::copy_file(from, to, overWrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

}  // namespace brakkovar
