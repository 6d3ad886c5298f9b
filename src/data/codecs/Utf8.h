// Code points in UTF-8 text. A lone surrogate is carried like any other code point, so that whatever a JSON
// text escapes can be written back.
#pragma once

#include <string>
#include <string_view>

namespace brakkovar::utf8 {

inline constexpr char32_t kFirstHighSurrogate = 0xD800;
inline constexpr char32_t kFirstLowSurrogate = 0xDC00;
inline constexpr char32_t kFirstPaired = 0x10000;   // the first code point that takes two 16-bit units
inline constexpr char32_t kSurrogateCount = 0x400;  // of each of the two kinds

// Takes the first code point off a text that is not empty. A stray byte reads as U+FFFD.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t code);

}  // namespace brakkovar::utf8
