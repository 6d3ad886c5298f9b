// Whole files in the writable data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brakkovar {

class FileTool {
 public:
  // Ends in '/'.
  static std::string RootPath();

  static bool IsFileExists(std::string_view fileName);
  // The first line or the whole text. No text for a file that cannot be read, or that has no first line.
  static std::optional<std::string> ReadFile(std::string_view fileName, bool onlyreadline);
  // Replaces the file, all at once, with the text and a line break. A failure leaves the old file, is
  // reported to the player and returns false.
  static bool createORwriteFile(std::string_view fileName, std::string_view info);
  // Replaces any file of the new name. A failure is reported to the player.
  static void RenameFile(std::string_view fileName, std::string_view newName);
  static void DelectFile(std::string_view fileName);

  // These take full paths, and throw on failure.
  static void CopyFolder(const std::string& from, const std::string& to);
  static void CopyFile(const std::string& from, const std::string& to, bool overWrite);
};

}  // namespace brakkovar
