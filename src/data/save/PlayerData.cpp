/*
 * Turns typed values into JSON and back for the save, choosing the stored form from the value's
 * type and, for numbers, flags and plain texts, from the key as well. Read and Write must mirror
 * each other: what one stores the other has to accept, or the value is replaced from the template
 * at the next read. Both are templates with their bodies here, so the instantiation list decides
 * which key types link.
 */
#include "data/save/PlayerData.h"

#include "data/codecs/TextCodec.h"
#include "engine/platform/Calendar.h"

namespace brakkovar {
namespace {

// How a value that is kept as text is read and written.
template <class T>
struct TextForm {
  static std::optional<T> Parse(std::string_view text) { return TextCodec::TryParse<T>(text); }
  static std::string Format(const T& value) { return TextCodec::Format(value); }
};

template <NamedEnum E>
struct TextForm<E> {
  static std::optional<E> Parse(std::string_view text) { return TextCodec::TryParseNameOrNumber<E>(text); }
  static std::string Format(E value) { return EnumName(value); }
};

template <class T>
struct TextForm<std::vector<T>> {
  static std::optional<std::vector<T>> Parse(std::string_view text) {
    return TextCodec::TryParseList<T>(text);
  }
  static std::string Format(const std::vector<T>& list) { return TextCodec::Join(list); }
};

template <>
struct TextForm<MissionLists> {
  static std::optional<MissionLists> Parse(std::string_view text) {
    MissionLists levels;
    for (const std::string& entry : TextCodec::ParseList<std::string>(text)) {
      auto ids = TextCodec::TryParseList<int>(entry, TextCodec::kPartSeparator);
      // One entry that fails to parse rejects the lists of all levels, and ReadWith then takes the
      // whole value from the template.
      if (!ids) return std::nullopt;
      levels.push_back(*std::move(ids));
    }
    return levels;
  }

  static std::string Format(const MissionLists& levels) {
    std::vector<std::string> entries;
    // Lists {1, 3} and {2} give the entries "1*3" and "2". The inner mark must differ from the one
    // between entries, or the levels would run together.
    for (const IntList& ids : levels) entries.push_back(TextCodec::Join(ids, "*"));
    return TextCodec::Join(entries);
  }
};

using OptionalText = std::optional<std::string>;

// The outer optional says whether the value could be read, the inner one whether there is a text.
// A stored null is thus a valid answer and is not replaced from the template.
std::optional<OptionalText> ReadTextOrNull(const JsonValue& value) {
  if (value.IsNull()) return OptionalText();
  if (const auto* text = value.If<std::string>()) return *text;
  return std::nullopt;
}

template <class T>
concept JsonScalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

}  // namespace

template <class T>
T PlayerData::Read(const SaveKey<T>& key) {
  if constexpr (std::same_as<T, OptionalText>) {
    return ReadWith(key.path, ReadTextOrNull);
  } else {
    if constexpr (JsonScalar<T>) {
      // Strict demands the exact JSON type; a scalar kept in another way falls through to the text
      // form.
      if (key.kept == Kept::Strict) return ReadStrict<T>(key.path);
    }
    return ReadText(key.path, TextForm<T>::Parse);
  }
}

template <class T>
void PlayerData::Write(const SaveKey<T>& key, const T& value) {
  if constexpr (std::same_as<T, OptionalText>) {
    SetProperty(key.path, value ? JsonValue(*value) : JsonValue());
  } else if constexpr (JsonScalar<T>) {
    SetProperty(key.path,
                key.kept == Kept::AsText ? JsonValue(TextForm<T>::Format(value)) : JsonValue(value));
  } else {
    SetProperty(key.path, TextForm<T>::Format(value));
  }
}

#define BRAK_SAVED_TYPE(T)                        \
  template T PlayerData::Read(const SaveKey<T>&); \
  template void PlayerData::Write(const SaveKey<T>&, const T&)

BRAK_SAVED_TYPE(bool);
BRAK_SAVED_TYPE(int);
BRAK_SAVED_TYPE(std::int64_t);
BRAK_SAVED_TYPE(float);
BRAK_SAVED_TYPE(std::string);
BRAK_SAVED_TYPE(OptionalText);
BRAK_SAVED_TYPE(PayType);
BRAK_SAVED_TYPE(IntList);
BRAK_SAVED_TYPE(FloatList);
BRAK_SAVED_TYPE(MissionLists);

void PlayerData::WriteNow(const SaveKey<std::string>& key) {
  Write(key, Calendar::Now().ToString());
}

void PlayerData::ClearPlayerDataChangeEvent() {
  for (Event<int>* event : {&CoinChangeEvent, &JewelChangeEvent, &SpeedUpChangeEvent, &StrengthChangeEvent,
                            &UpdateModelChangeEvent, &ShieldChangeEvent, &FlyBombChangeEvent}) {
    event->Clear();
  }
}

// The key is typed as text, so this parses by its path. A text that cannot be parsed is replaced
// in the live object by the template's.
PlatformItemType PlayerData::GetPlatform() {
  return ReadText(saved::kPlatformType.path, TextForm<PlatformItemType>::Parse);
}

ChannelItemType PlayerData::GetChannel() {
  return ReadText(saved::kChannelType.path, TextForm<ChannelItemType>::Parse);
}

PayVersionItemType PlayerData::GetPayVersion() {
  return ReadText(saved::kPayVersionType.path, TextForm<PayVersionItemType>::Parse);
}

PayVersionItemType PlayerData::GetTemplatePayVersion() const {
  // Looks in the template directly, so the live value is neither read nor changed.
  const JsonValue* name = saved::kPayVersionType.path.FindIn(templateJsonData);
  return ParseEnum<PayVersionItemType>(name != nullptr ? name->ToText() : "");
}

}  // namespace brakkovar
