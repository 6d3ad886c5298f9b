/*
 * Holds the conversions behind the TextCodec templates. Each Read tells whether the text as a
 * whole is a value of its type, and TryParse turns false into an empty optional. Numbers go
 * through std::from_chars, which ignores the locale.
 */
#include "data/codecs/TextCodec.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace brakkovar {
namespace {

template <class Number>
bool ReadNumber(std::string_view text, Number& value) {
  text = Trim(text);
  // from_chars refuses a plus sign, so "+5" needs it removed. "+-5" keeps it and fails, rather
  // than reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The second test refuses "12abc"; a number out of range sets `error`.
  return error == std::errc() && stop == end;
}

}  // namespace

std::string TextCodec::Format(float value) {
  return fmt::format("{:.7G}", value);
}

bool TextCodec::Read(std::string_view text, int& value) {
  return ReadNumber(text, value);
}

bool TextCodec::Read(std::string_view text, std::int64_t& value) {
  return ReadNumber(text, value);
}

bool TextCodec::Read(std::string_view text, float& value) {
  // from_chars also accepts "inf" and "nan".
  return ReadNumber(text, value) && std::isfinite(value);
}

bool TextCodec::Read(std::string_view text, bool& value) {
  const std::string word = ToLower(Trim(text));
  value = word == "true";
  return value || word == "false";
}

bool TextCodec::Read(std::string_view text, std::string& value) {
  value = text;
  return true;
}

void TextCodec::ThrowUnreadable(std::string_view text, const std::type_info& wanted) {
  throw std::invalid_argument(fmt::format("\"{}\" is no {}", text, TypeName(wanted)));
}

}  // namespace brakkovar
