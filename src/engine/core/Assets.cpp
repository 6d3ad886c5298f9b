/*
 * Finds and reads asset files through an ordered list of folders, with overlays in front of the
 * program's own. The first folder that has a file wins, so the overlay added last comes first;
 * reading uses that lookup, while listing merges all the folders.
 */
#include "engine/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Forever.h"

namespace brakkovar {
namespace {

namespace fs = std::filesystem;

// A program at /game/build/run gets /game/assets.
struct SearchPath {
  // Programs are built into a folder beside assets/.
  std::vector<fs::path> folders{fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets"};
};

}  // namespace

std::string Assets::Folder() {
  // Overlays go in at the front, so the last folder stays the program's own.
  return Forever<SearchPath>().folders.back();
}

void Assets::AddOverlay(std::string folder) {
  auto& folders = Forever<SearchPath>().folders;
  folders.emplace(folders.begin(), std::move(folder));
}

std::optional<std::string> Assets::Locate(std::string_view path) {
  for (const fs::path& folder : Forever<SearchPath>().folders) {
    // With an error code, a folder that does not exist counts as not having the file instead of
    // throwing.
    std::error_code ignored;
    if (fs::is_regular_file(folder / path, ignored)) return folder / path;
  }
  return std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder) {
  // The set sorts the names and keeps one of those found in several folders.
  std::set<std::string> names;
  for (const fs::path& root : Forever<SearchPath>().folders) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(root / folder, ignored)) {
      names.insert(entry.path().filename());
    }
  }
  return {names.begin(), names.end()};
}

std::string Assets::Read(std::string_view path) {
  std::ifstream file(Locate(path).value_or(""), std::ios::binary);
  if (!file) throw AssetError(std::string(path) + ": no such asset");
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

Value Assets::ReadValue(std::string_view path) {
  const std::string text = Read(path);
  return Reading(path, [&] { return Value::Parse(text); });
}

}  // namespace brakkovar
