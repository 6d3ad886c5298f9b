/*
 * Converts between UTF-8 bytes and code points, one at a time. The count of leading one bits in a
 * byte tells Take its role, and malformed input yields U+FFFD instead of an error. Take removes at
 * least one byte per call, so loops over a text end.
 */
#include "data/codecs/Utf8.h"

#include <bit>

namespace brakkovar::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kLongestSequence = 4;
constexpr int kTrailBits = 6;
constexpr char32_t kTrailMask = 0x3F;

// 0 for ASCII, 1 for a trailing byte, else the length of the sequence that the byte opens.
int LeadingOnes(char byte) {
  return std::countl_one(static_cast<unsigned char>(byte));
}

}  // namespace

char32_t Take(std::string_view& text) {
  const int length = LeadingOnes(text.front());
  // Keeps the payload bits: for a three-byte sequence 0x7F >> 3 is 0x0F.
  char32_t code = static_cast<unsigned char>(text.front()) & (0x7F >> length);
  text.remove_prefix(1);
  if (length == 0) return code;
  if (length == 1 || length > kLongestSequence) return kReplacement;

  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is left for the next call.
    if (text.empty() || LeadingOnes(text.front()) != 1) return kReplacement;
    code = code << kTrailBits | (text.front() & kTrailMask);
    text.remove_prefix(1);
  }
  // Four bytes can hold values up to 0x1FFFFF.
  return code > kLastCodePoint ? kReplacement : code;
}

void Append(std::string& text, char32_t code) {
  // 0x20AC takes two trailing bytes and becomes E2 82 AC.
  const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstPaired ? 2 : 3;
  constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeadMarks[trailing] | code >> (kTrailBits * trailing));
  for (int i = trailing - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | (code >> (kTrailBits * i) & kTrailMask));
  }
}

}  // namespace brakkovar::utf8
