// Values as the tables, the save and the host write them: int, std::int64_t, float, bool, std::string, named
// enumerations, and lists of these. Numbers and flags may have blanks around them. The empty text is the
// empty list. The Try forms give nothing where the others throw std::invalid_argument.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NamedEnum.h"
#include "engine/core/Strings.h"

namespace brakkovar {

class TextCodec {
 public:
  static constexpr char kListSeparator = '|';
  static constexpr char kPartSeparator = '*';

  template <class T>
  static std::optional<T> TryParse(std::string_view text) {
    if constexpr (NamedEnum<T>) {
      return TryParseEnum<T>(text);
    } else {
      T value{};
      return Read(text, value) ? std::optional(std::move(value)) : std::nullopt;
    }
  }

  template <class T>
  static T Parse(std::string_view text) {
    return Require(TryParse<T>(text), text);
  }

  // A member's name, or any number.
  template <NamedEnum E>
  static std::optional<E> TryParseNameOrNumber(std::string_view text) {
    if (const auto number = TryParse<int>(text)) return static_cast<E>(*number);
    return TryParseEnum<E>(text);
  }

  template <class T>
  static std::optional<std::vector<T>> TryParseList(std::string_view text, char separator = kListSeparator) {
    std::vector<T> list;
    if (text.empty()) return list;
    for (const std::string_view piece : Split(text, separator)) {
      auto item = TryParse<T>(piece);
      if (!item) return std::nullopt;
      list.push_back(*std::move(item));
    }
    return list;
  }

  template <class T>
  static std::vector<T> ParseList(std::string_view text, char separator = kListSeparator) {
    return Require(TryParseList<T>(text, separator), text);
  }

  // What was parsed from `text`; throws when that is nothing.
  template <class T>
  static T Require(std::optional<T> parsed, std::string_view text) {
    if (!parsed) ThrowUnreadable(text, typeid(T));
    return *std::move(parsed);
  }

  static std::string Format(int value) { return std::to_string(value); }
  static std::string Format(std::int64_t value) { return std::to_string(value); }
  static std::string Format(float value);  // at most seven significant digits
  static std::string Format(bool value) { return value ? "True" : "False"; }
  static std::string Format(const std::string& value) { return value; }
  static std::string Format(const char* value) = delete;  // would pass for a bool
  template <NamedEnum E>
  static std::string Format(E value) {
    return EnumName(value);
  }

  template <class T>
  static std::string Join(const std::vector<T>& list, std::string_view separator = "|") {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) text += separator;
      text += Format(list[i]);
    }
    return text;
  }

 private:
  static bool Read(std::string_view text, int& value);
  static bool Read(std::string_view text, std::int64_t& value);
  static bool Read(std::string_view text, float& value);
  static bool Read(std::string_view text, bool& value);
  static bool Read(std::string_view text, std::string& value);
  [[noreturn]] static void ThrowUnreadable(std::string_view text, const std::type_info& wanted);
};

}  // namespace brakkovar
