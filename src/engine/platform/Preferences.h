// A few settings that outlast the process, in prefs.json of the data folder. Each change is written at once.
#pragma once

#include <string>
#include <string_view>

namespace brakkovar {

class Preferences {
 public:
  static bool Has(std::string_view key);
  // The fallback also stands in for a value of the other kind.
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);

  // When the file cannot be written the player is told, and the change holds for this run.
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void Delete(std::string_view key);
};

}  // namespace brakkovar
