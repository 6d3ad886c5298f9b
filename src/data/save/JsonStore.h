// A live JSON object of keys and groups of keys, backed by a template that ships with the game. What the live
// object lacks, or holds in a form that cannot be read, is taken from the template and kept. A value or a
// group that cannot be read is logged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/codecs/JsonValue.h"
#include "data/codecs/TextCodec.h"

namespace brakkovar {

// A top-level key, or a key inside a group.
struct JsonPath {
  // Null when the object holds nothing there.
  const JsonValue* FindIn(const JsonObject& object) const;

  std::string_view key;
  std::optional<std::string_view> secondKey = {};
};

class JsonStore {
 public:
  virtual ~JsonStore() = default;

  // Loads the encrypted file of that name, with the asset "Data/<fileName>" as its template. Without a
  // usable file the template is used and written at once; an unusable one is first moved aside.
  void InitData(std::string_view fileName);
  // Writes the live object to that file, encrypted. False when it failed, and then the old file stands.
  bool SaveData() const;

  // The result is good until the store is used again. Throws for a key that the template lacks too.
  const JsonValue& GetProperty(JsonPath path);
  const JsonValue& GetProperty(std::string_view keyName) { return GetProperty(JsonPath{keyName}); }
  const JsonValue& GetProperty(std::string_view keyName, std::string_view secondKeyName) {
    return GetProperty(JsonPath{keyName, secondKeyName});
  }

  void SetProperty(JsonPath path, JsonValue value) { Store(path, std::move(value)); }
  void SetProperty(std::string_view keyName, JsonValue value) {
    SetProperty(JsonPath{keyName}, std::move(value));
  }
  void SetProperty(std::string_view keyName, std::string_view secondKeyName, JsonValue value) {
    SetProperty(JsonPath{keyName, secondKeyName}, std::move(value));
  }

  // Reads a value through `convert`, which gives an empty optional for one that it cannot read.
  template <class Convert>
  auto ReadWith(JsonPath path, Convert convert) {
    auto result = convert(GetProperty(path));
    if (!result) result = convert(Restore(path));
    if (!result) ThrowBadTemplate(path);
    return *std::move(result);
  }

  // A value that is exactly a T.
  template <class T>
  T ReadStrict(JsonPath path) {
    return ReadWith(path, [](const JsonValue& value) {
      return value.If<T>() ? std::optional(*value.If<T>()) : std::nullopt;
    });
  }

  // A value whose text form `parse` can read.
  template <class Parse>
  auto ReadText(JsonPath path, Parse parse) {
    return ReadWith(path, [&](const JsonValue& value) {
      return HasTextForm(value) ? parse(value.ToText()) : std::nullopt;
    });
  }

  // A value whose text form parses as a T.
  template <class T>
  T ReadLenient(JsonPath path) {
    return ReadText(path, TextCodec::TryParse<T>);
  }

 protected:
  // The JSON asset at that path, without its ending. Throws unless it is an object.
  static JsonObject ReadAsset(std::string_view path);
  static std::optional<JsonObject> Decrypt(std::string_view line);

  // InitData in its general form: `stored` is what the file holds, if it is there and can be read.
  void Open(std::string_view fileName, std::string_view templatePath, std::optional<JsonObject> stored);
  // For a store that has no file to load.
  void OpenTemplate(std::string_view templatePath);

  // Called before a key that the live object lacks is taken from the template.
  virtual void OnMissing(JsonPath /*path*/) {}

  JsonObject liveJsonData;
  JsonObject templateJsonData;

 private:
  static bool HasTextForm(const JsonValue& value);
  static bool WriteEncrypted(std::string_view fileName, std::string_view text);

  const JsonValue& Store(JsonPath path, JsonValue value);
  const JsonValue& Restore(JsonPath path);
  void LogUnreadable(JsonPath path) const;
  const JsonValue& CopyFromTemplate(JsonPath path);
  JsonObject& LiveGroup(std::string_view key);
  [[noreturn]] void ThrowBadTemplate(JsonPath path) const;

  std::string DataFileName;
  std::string templateName;
};

}  // namespace brakkovar
