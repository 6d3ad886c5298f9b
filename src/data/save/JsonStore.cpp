/*
 * Holds a JSON document in memory, backed by an encrypted file and a built-in template. Open must
 * run first, directly or through InitData, because it loads the template and sets the file name
 * that SaveData uses. Reads go to the live data, and what is missing there is copied in from the
 * template. Such changes reach the file only with SaveData, which writes the whole document.
 */
#include "data/save/JsonStore.h"

#include "data/codecs/Json.h"
#include "data/save/DesCode.h"
#include "data/save/FileTool.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace brakkovar {
namespace {

constexpr std::string_view kUnreadableEnding = ".unreadable";

std::string AssetText(std::string_view path) {
  return Assets::Read(fmt::format("{}.json", path));
}

std::string Spell(JsonPath path) {
  return path.secondKey ? fmt::format("{}.{}", path.key, *path.secondKey) : std::string(path.key);
}

}  // namespace

const JsonValue* JsonPath::FindIn(const JsonObject& object) const {
  const JsonValue* value = object.Find(key);
  return value != nullptr && secondKey ? value->Find(*secondKey) : value;
}

void JsonStore::InitData(std::string_view fileName) {
  std::optional<JsonObject> stored;
  if (FileTool::IsFileExists(fileName)) {
    stored = Decrypt(FileTool::ReadFile(fileName, true).value_or(""));
    if (!stored) {
      const std::string aside = fmt::format("{}{}", fileName, kUnreadableEnding);
      Log::Warning("{} cannot be read and is kept as {}", fileName, aside);
      // Must happen before Open, which writes a fresh file under the old name when nothing was
      // stored.
      FileTool::RenameFile(fileName, aside);
    }
  }
  Open(fileName, fmt::format("Data/{}", fileName), std::move(stored));
}

void JsonStore::Open(std::string_view fileName, std::string_view templatePath,
                     std::optional<JsonObject> stored) {
  // Needed even when stored data exists, since GetProperty and LiveGroup fall back on the
  // template.
  OpenTemplate(templatePath);
  DataFileName = fileName;
  if (stored) {
    liveJsonData = *std::move(stored);
  } else {
    // The live data already equals the template here, so only the file has to be made.
    WriteEncrypted(fileName, AssetText(templatePath));
  }
}

void JsonStore::OpenTemplate(std::string_view templatePath) {
  templateJsonData = ReadAsset(templatePath);
  liveJsonData = templateJsonData;
  templateName = templatePath;
}

bool JsonStore::SaveData() const {
  return WriteEncrypted(DataFileName, Json::Serialize(liveJsonData));
}

JsonObject JsonStore::ReadAsset(std::string_view path) {
  auto object = Json::DeserializeObject(AssetText(path));
  // Nothing stands behind the built-in data, so a broken asset throws instead of falling back.
  if (!object) throw AssetError(fmt::format("{} is no JSON object", path));
  return *std::move(object);
}

std::optional<JsonObject> JsonStore::Decrypt(std::string_view line) {
  return Json::DeserializeObject(DesCode::DecryptDES(line, DesCode::PassWord()).value_or(""));
}

bool JsonStore::WriteEncrypted(std::string_view fileName, std::string_view text) {
  const auto line = DesCode::EncryptDES(text, DesCode::PassWord());
  // Only a failed encryption is reported here; createORwriteFile reports its own failures.
  if (!line) Log::TellPlayer(fmt::format("Could not save {}: the stored key is damaged", fileName));
  return line && FileTool::createORwriteFile(fileName, *line);
}

bool JsonStore::HasTextForm(const JsonValue& value) {
  return !value.IsNull() && !value.If<JsonList>() && !value.If<JsonObject>();
}

// The result refers to a value inside the live data, even after a fallback, so do not hold it
// across a later change.
const JsonValue& JsonStore::GetProperty(JsonPath path) {
  if (const JsonValue* value = path.FindIn(liveJsonData)) return *value;
  OnMissing(path);
  return CopyFromTemplate(path);
}

// For a value that is present but of no use to the caller: it is overwritten, not just skipped.
const JsonValue& JsonStore::Restore(JsonPath path) {
  LogUnreadable(path);
  return CopyFromTemplate(path);
}

void JsonStore::LogUnreadable(JsonPath path) const {
  Log::Warning("{}: the stored {} cannot be read; the built-in value is used", DataFileName, Spell(path));
}

const JsonValue& JsonStore::CopyFromTemplate(JsonPath path) {
  const JsonValue* value = path.FindIn(templateJsonData);
  if (value == nullptr) ThrowBadTemplate(path);
  return Store(path, *value);
}

const JsonValue& JsonStore::Store(JsonPath path, JsonValue value) {
  if (path.secondKey) return LiveGroup(path.key).Set(*path.secondKey, std::move(value));
  return liveJsonData.Set(path.key, std::move(value));
}

// A missing group, or a plain value in its place, is replaced by the template's whole group. Store
// can then set one key while the others have their built-in values.
JsonObject& JsonStore::LiveGroup(std::string_view key) {
  JsonValue* group = liveJsonData.Find(key);
  if (group == nullptr || !group->If<JsonObject>()) {
    if (group != nullptr) LogUnreadable({key});
    const JsonValue* original = templateJsonData.Find(key);
    if (original == nullptr || !original->If<JsonObject>()) ThrowBadTemplate({key});
    group = &liveJsonData.Set(key, *original);
  }
  // Cannot be null: the group either passed the test above or was copied from an original that
  // did.
  return *group->If<JsonObject>();
}

void JsonStore::ThrowBadTemplate(JsonPath path) const {
  throw AssetError(fmt::format("{} has no usable {}", templateName, Spell(path)));
}

}  // namespace brakkovar
