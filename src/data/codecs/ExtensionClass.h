// Flags from numbers and texts, and typed reads of a JSON object that came from outside.
#pragma once

#include <string_view>

#include "data/codecs/JsonValue.h"
#include "engine/core/Log.h"

namespace brakkovar {

class ExtensionClass {
 public:
  static bool ToBool(int value) { return value == 1; }
  static bool ToBool(std::string_view value) { return value == "true"; }

  // The member if it is there and a T, else null.
  template <class T>
  static const T* Get(const JsonObject* dictionary, std::string_view key) {
    if (dictionary == nullptr) return nullptr;
    const JsonValue* value = dictionary->Find(key);
    if (value == nullptr) {
      Log::Warning("Can't find key <{}>", key);
      return nullptr;
    }
    if (!value->IsNull() && value->If<T>() == nullptr) Log::Warning("Invalid type");
    return value->If<T>();
  }
};

}  // namespace brakkovar
