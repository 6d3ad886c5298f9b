// The files of assets/, by their path from there. The folder is found from the program's own location.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace brakkovar {

class Assets {
 public:
  static std::string Folder();
  // Files in `folder` take the place of the shipped ones of the same path.
  static void AddOverlay(std::string folder);

  // The file's full path, if there is such a file.
  static std::optional<std::string> Locate(std::string_view path);
  static bool Exists(std::string_view path) { return Locate(path).has_value(); }
  // The sorted names of the files and folders in a folder.
  static std::vector<std::string> List(std::string_view folder);

  // These throw an AssetError that names the file.
  static std::string Read(std::string_view path);
  static Value ReadValue(std::string_view path);
};

}  // namespace brakkovar
