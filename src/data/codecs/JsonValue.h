// The tree that Json reads and writes. Texts are UTF-8, and an object keeps the order of its members.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/NamedEnum.h"

namespace brakkovar {

class JsonValue;
struct JsonMember;
using JsonList = std::vector<JsonValue>;

class JsonObject {
 public:
  // Defined where JsonMember is complete.
  JsonObject();
  JsonObject(std::initializer_list<JsonMember> initial);
  JsonObject(const JsonObject& other);
  JsonObject(JsonObject&& other) noexcept;
  JsonObject& operator=(const JsonObject& other);
  JsonObject& operator=(JsonObject&& other) noexcept;
  ~JsonObject();

  const JsonValue* Find(std::string_view key) const;
  JsonValue* Find(std::string_view key);
  // A key that is there already keeps its place. Returns the stored value.
  JsonValue& Set(std::string_view key, JsonValue value);

  const std::vector<JsonMember>& Members() const { return members; }
  bool operator==(const JsonObject& other) const;

 private:
  std::vector<JsonMember> members;
};

class JsonValue {
 public:
  // The reader makes no number wider than 32 bits; the wider kinds are for writing.
  using Content = std::variant<std::monostate, bool, int, std::int64_t, std::uint64_t, float, double,
                               std::string, JsonList, JsonObject>;

  JsonValue() = default;
  JsonValue(bool flag) : content(flag) {}
  JsonValue(int number) : content(number) {}
  JsonValue(std::uint32_t number) : content(std::int64_t{number}) {}
  JsonValue(std::int64_t number) : content(number) {}
  JsonValue(std::uint64_t number) : content(number) {}
  JsonValue(float number) : content(number) {}
  JsonValue(double number) : content(number) {}
  JsonValue(char character) : content(std::string(1, character)) {}
  JsonValue(const char* text) : content(std::string(text)) {}
  JsonValue(std::string_view text) : content(std::string(text)) {}
  JsonValue(std::string text) : content(std::move(text)) {}
  JsonValue(JsonList list) : content(std::move(list)) {}
  JsonValue(JsonObject object) : content(std::move(object)) {}
  template <NamedEnum E>
  JsonValue(E member) : content(EnumName(member)) {}

  bool IsNull() const { return If<std::monostate>() != nullptr; }

  // The content if it is exactly a T, else null.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&content);
  }
  template <class T>
  T* If() {
    return std::get_if<T>(&content);
  }

  // The member of an object; null when there is none, or when this is no object.
  const JsonValue* Find(std::string_view key) const;
  JsonValue* Find(std::string_view key);

  // The text form: a text itself, a number's digits, "True" or "False", "" for null. All lists have the same
  // text form, and so have all objects.
  std::string ToText() const;

  const Content& GetContent() const { return content; }
  bool operator==(const JsonValue& other) const;

 private:
  Content content;
};

struct JsonMember {
  std::string key;
  JsonValue value;

  bool operator==(const JsonMember&) const = default;
};

}  // namespace brakkovar
