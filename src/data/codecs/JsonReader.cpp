/*
 * Parses JSON by recursive descent over a view that shrinks from the front as characters are
 * taken. The first character of a value picks the reader for a string, object, list or bare word,
 * and the two container readers call back into ReadValue one level deeper. An empty optional means
 * that no value was found, while a null JsonValue also stands for a container that could not be
 * read. Text after the first value is not looked at.
 */
#include <charconv>

#include "data/codecs/Json.h"
#include "data/codecs/TextCodec.h"
#include "data/codecs/Utf8.h"

namespace brakkovar {
namespace {

bool IsWhiteSpace(char32_t code) {
  constexpr std::u32string_view kOthers = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
  return (code >= '\t' && code <= '\r') || (code >= 0x2000 && code <= 0x200A) ||
         kOthers.find(code) != kOthers.npos;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : rest(text) {}

  JsonValue ReadDocument() {
    std::optional<JsonValue> value = ReadValue(0);
    return value && !tooDeep ? *std::move(value) : JsonValue();
  }

 private:
  // Nothing where no value starts.
  std::optional<JsonValue> ReadValue(int depth) {
    SkipWhiteSpace();
    if (Accept('"')) return ReadString();
    if (!rest.starts_with('{') && !rest.starts_with('[')) return ReadWord();
    // The outermost container arrives with depth 0, so 64 nested ones are read and the 65th stops
    // here.
    if (depth == Json::kMaxDepth) {
      tooDeep = true;
      // With no text left, the loop of each enclosing container ends at its next SkipCommas, and
      // the recursion unwinds without reading on.
      rest = {};
      return std::nullopt;
    }
    if (Accept('{')) return ReadObject(depth + 1);
    Accept('[');
    return ReadList(depth + 1);
  }

  JsonValue ReadObject(int depth) {
    JsonObject object;
    // Commas count as blanks, so doubled, trailing or absent ones do no harm. Leaving the loop by
    // a break or at the end of the text drops the members read so far and gives null.
    while (SkipCommas()) {
      if (Accept('}')) return object;
      if (!Accept('"')) break;
      const std::string key = ReadString();
      SkipWhiteSpace();
      if (!Accept(':')) break;
      // A missing value, as in {"a":}, is stored as null. A repeated key takes the later value.
      object.Set(key, ReadValue(depth).value_or(JsonValue()));
    }
    return {};
  }

  // A list with a stray word in it is read to its end all the same, so that what follows stays in step.
  JsonValue ReadList(int depth) {
    JsonList list;
    bool spoilt = false;
    while (SkipCommas()) {
      if (Accept(']')) return spoilt ? JsonValue() : JsonValue(std::move(list));
      // ReadWord stops in front of these characters without taking them, so without this break the
      // loop would never advance.
      if (rest.starts_with('}') || rest.starts_with(':')) break;
      std::optional<JsonValue> entry = ReadValue(depth);
      if (entry) list.push_back(*std::move(entry));
      // [1,foo,2] is read up to its bracket and then yields null as a whole.
      spoilt = spoilt || !entry;
    }
    return {};
  }

  // After the opening quote.
  std::string ReadString() {
    std::string text;
    // A string without a closing quote ends with the text and keeps what was read.
    while (!rest.empty()) {
      const char next = TakeByte();
      if (next == '"') break;
      if (next != '\\') {
        text += next;
      } else if (!rest.empty()) {
        ReadEscape(text);
      }
    }
    return text;
  }

  // After the backslash. An escape that JSON does not have is dropped.
  void ReadEscape(std::string& text) {
    constexpr std::u32string_view kLetters = U"\"\\/bfnrt";
    constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
    // Takes a whole code point, so that an unknown escape of several bytes leaves no trailing
    // bytes behind.
    const char32_t letter = utf8::Take(rest);
    // The two tables run in parallel: 'n' is at index 5, and so is the line feed.
    if (const auto index = kLetters.find(letter); index != kLetters.npos) text += kMeanings[index];
    if (letter != 'u') return;
    if (const auto unit = ReadHexUnit()) utf8::Append(text, WithLowSurrogate(*unit));
  }

  std::optional<char32_t> ReadHexUnit() {
    constexpr std::size_t kDigits = 4;
    if (rest.size() < kDigits) return std::nullopt;
    std::uint16_t unit = 0;
    const char* const end = rest.data() + kDigits;
    // Requires all four characters to be hex digits. On failure nothing is taken, and they are
    // read as ordinary text.
    if (std::from_chars(rest.data(), end, unit, 16).ptr != end) return std::nullopt;
    rest.remove_prefix(kDigits);
    return unit;
  }

  // Joins a high surrogate with the escaped low one that follows it.
  char32_t WithLowSurrogate(char32_t unit) {
    // The subtraction is unsigned: a unit below the range wraps to a huge number, so one
    // comparison checks both ends. The same holds for `low`.
    const char32_t high = unit - utf8::kFirstHighSurrogate;
    // Looks ahead on a copy, so an escape that is no low surrogate stays in `rest` to be read by
    // itself.
    Reader ahead = *this;
    if (high >= utf8::kSurrogateCount || !ahead.Accept('\\') || !ahead.Accept('u')) return unit;
    const char32_t low = ahead.ReadHexUnit().value_or(0) - utf8::kFirstLowSurrogate;
    if (low >= utf8::kSurrogateCount) return unit;
    rest = ahead.rest;
    return utf8::kFirstPaired + high * utf8::kSurrogateCount + low;
  }

  std::optional<JsonValue> ReadWord() {
    constexpr std::u32string_view kBreaks = U"{}[],:\"";
    const std::string_view word =
        TakeWhile([&](char32_t code) { return !IsWhiteSpace(code) && kBreaks.find(code) == kBreaks.npos; });
    if (word == "true" || word == "false") return JsonValue(word == "true");
    if (word == "null") return JsonValue();
    // An empty word gives npos and so also counts as no value.
    if (word.find_first_of("-0123456789") != 0) return std::nullopt;
    if (word.find('.') != word.npos) return TextCodec::TryParse<float>(word).value_or(0);
    // 3000000000 does not fit an int and reads as 0.
    return TextCodec::TryParse<int>(word).value_or(0);
  }

  template <class Test>
  std::string_view TakeWhile(Test test) {
    const std::string_view start = rest;
    // `rest` follows `ahead` only after the test has passed, so the first code point that fails it
    // is not taken.
    for (std::string_view ahead = rest; !ahead.empty() && test(utf8::Take(ahead));) rest = ahead;
    return start.substr(0, start.size() - rest.size());
  }

  void SkipWhiteSpace() { TakeWhile(IsWhiteSpace); }

  // False at the end of the text.
  bool SkipCommas() {
    TakeWhile([](char32_t code) { return code == ',' || IsWhiteSpace(code); });
    return !rest.empty();
  }

  char TakeByte() {
    const char byte = rest.front();
    rest.remove_prefix(1);
    return byte;
  }

  bool Accept(char wanted) {
    if (!rest.starts_with(wanted)) return false;
    rest.remove_prefix(1);
    return true;
  }

  std::string_view rest;
  bool tooDeep = false;
};

}  // namespace

JsonValue Json::Deserialize(std::string_view json) {
  return Reader(json).ReadDocument();
}

std::optional<JsonObject> Json::DeserializeObject(std::string_view json) {
  JsonValue value = Deserialize(json);
  if (JsonObject* object = value.If<JsonObject>()) return std::move(*object);
  return std::nullopt;
}

}  // namespace brakkovar
