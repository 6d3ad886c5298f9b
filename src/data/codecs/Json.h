// The JSON of the save, the gift configuration and the web services. The reader forgives: it never throws,
// what it cannot read becomes null or 0, and a number is a 32-bit integer or, with a '.', a 32-bit float.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/codecs/JsonValue.h"

namespace brakkovar {

class Json {
 public:
  // A text that nests deeper than this reads as null.
  static constexpr int kMaxDepth = 64;

  // The first value in the text.
  static JsonValue Deserialize(std::string_view json);
  // The same, if that is an object.
  static std::optional<JsonObject> DeserializeObject(std::string_view json);

  // One line of ASCII without blanks.
  static std::string Serialize(const JsonValue& value);
};

}  // namespace brakkovar
