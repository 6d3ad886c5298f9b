/*
 * Writes a JSON tree as text, appending to one string that the whole recursion shares. Write lets
 * std::visit pick the overload for the stored kind, and the overloads for lists and objects call
 * Write again for their children.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>

#include <fmt/core.h>

#include "data/codecs/Json.h"
#include "data/codecs/Utf8.h"

namespace brakkovar {
namespace {

// The shortest digits that read back as the same number: plain for ordinary sizes, else as in "1E-05".
template <std::floating_point Real>
std::string FormatReal(Real number) {
  constexpr auto kSmallestPlain = static_cast<Real>(1e-4);
  // As a float, 1234567 stays plain, while 20000000 becomes "2E+07".
  constexpr auto kSmallestLarge = static_cast<Real>(std::same_as<Real, float> ? 1e7 : 1e15);
  const Real size = std::abs(number);
  const bool isPlain = size == 0 || (size >= kSmallestPlain && size < kSmallestLarge);

  // The longest result is a double with sign, 17 digits, point and a three-digit exponent, 24
  // characters in all.
  char digits[32];
  const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
  std::string text(digits, std::to_chars(digits, std::end(digits), number, format).ptr);
  std::ranges::replace(text, 'e', 'E');
  return text;
}

struct Writer {
  void Write(const JsonValue& value) { std::visit(*this, value.GetContent()); }

  void operator()(std::monostate) { out += "null"; }
  void operator()(bool flag) { out += flag ? "true" : "false"; }
  // A bool does not land here: the overload above is no template and wins for it.
  void operator()(std::integral auto number) { out += std::to_string(number); }
  void operator()(std::floating_point auto number) {
    // JSON has no form for infinities and NaN.
    out += std::isfinite(number) ? FormatReal(number) : "null";
  }

  void operator()(const std::string& text) {
    out += '"';
    for (std::string_view rest = text; !rest.empty();) WriteCharacter(utf8::Take(rest));
    out += '"';
  }

  void operator()(const JsonList& list) {
    out += '[';
    for (const JsonValue& entry : list) {
      // The entries lie in one array, so only the first has the address data().
      if (&entry != list.data()) out += ',';
      Write(entry);
    }
    out += ']';
  }

  void operator()(const JsonObject& object) {
    out += '{';
    for (const JsonMember& member : object.Members()) {
      if (&member != object.Members().data()) out += ',';
      (*this)(member.key);
      out += ':';
      Write(member.value);
    }
    out += '}';
  }

  void WriteCharacter(char32_t code) {
    constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
    constexpr std::string_view kLetters = "\"\\bfnrt";
    // The index of a character in `kEscaped` is that of its letter in `kLetters`; the line feed
    // and 'n' are both at 5.
    if (const auto index = kEscaped.find(code); index != kEscaped.npos) {
      out += {'\\', kLetters[index]};
    } else if (code >= ' ' && code <= '~') {
      out += static_cast<char>(code);
    } else if (code < utf8::kFirstPaired) {
      // Covers the remaining control characters, DEL and lone surrogates as well.
      WriteUnit(code);
    } else {
      // 0x1F600 leaves 0xF600 after the subtraction; the quotient 0x3D gives d83d and the
      // remainder 0x200 gives de00.
      WriteUnit(utf8::kFirstHighSurrogate + (code - utf8::kFirstPaired) / utf8::kSurrogateCount);
      WriteUnit(utf8::kFirstLowSurrogate + (code - utf8::kFirstPaired) % utf8::kSurrogateCount);
    }
  }

  void WriteUnit(std::uint32_t unit) { out += fmt::format("\\u{:04x}", unit); }

  std::string out;
};

}  // namespace

std::string Json::Serialize(const JsonValue& value) {
  Writer writer;
  writer.Write(value);
  return std::move(writer.out);
}

}  // namespace brakkovar
