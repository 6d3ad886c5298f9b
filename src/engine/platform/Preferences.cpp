#include "engine/platform/Preferences.h"

#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace brakkovar {
namespace {

using Document = nlohmann::json;

class Store {
 public:
  Store() {
    try {
      if (std::filesystem::exists(file)) {
        values = Document::parse(ReadWholeFile(file)).get<Document::object_t>();
      }
    } catch (const std::exception&) {
      Log::Warning("{} cannot be read; starting without preferences", file);
    }
  }

  const Document& Get(std::string_view key) const {
    const auto found = values.find(key);
    return found != values.end() ? found->second : absent;
  }

  // Null removes the key.
  void Set(std::string_view key, Document value) {
    if (Get(key) == value) return;
    values.erase(std::string(key));
    if (!value.is_null()) values.emplace(key, std::move(value));
    try {
      WriteFileAtomically(file,
                          Document(values).dump(2, ' ', false, Document::error_handler_t::replace) + "\n");
    } catch (const std::system_error& error) {
      DataFolder::TellWriteFailure(error.what());
    }
  }

 private:
  std::string file = DataFolder::Path() + "prefs.json";
  Document::object_t values;
  Document absent;
};

}  // namespace

bool Preferences::Has(std::string_view key) {
  return !Forever<Store>().Get(key).is_null();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Document& value = Forever<Store>().Get(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const Document& value = Forever<Store>().Get(key);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Forever<Store>().Set(key, value);
}

void Preferences::SetInt(std::string_view key, int value) {
  Forever<Store>().Set(key, value);
}

void Preferences::Delete(std::string_view key) {
  Forever<Store>().Set(key, nullptr);
}

}  // namespace brakkovar
