/*
 * Loads the gift configuration of a pay version, merges updates into stored copies and turns text
 * values into lists, colors and rewards. Loading offers the stored copy and the path of the
 * built-in configuration to Open. An update goes another way: it is checked, merged into the copy
 * of the version it names and written to a file, while the loaded values stay as they are. The
 * getters for structured values hand ReadText a parser, which returns nullopt to refuse a text.
 */
#include "offers/PayJsonData.h"

#include <algorithm>

#include "data/codecs/Json.h"
#include "data/save/FileTool.h"
#include "data/save/PlayerData.h"
#include "engine/core/Log.h"

namespace brakkovar {
namespace {

constexpr float kColorSteps = 255;

// Only these names ever become file names.
bool IsPayVersion(std::string_view name) {
  return TryParseEnum<PayVersionItemType>(name).has_value();
}

std::string BuiltInPath(std::string_view version) {
  return fmt::format("Data/PayVersionData/{}", version);
}

// The places of an update's values: the members of each entry, and every other top-level key.
std::vector<JsonPath> ValuePaths(const JsonObject& update) {
  std::vector<JsonPath> paths;
  for (const auto& [key, value] : update.Members()) {
    const JsonObject* entry = value.If<JsonObject>();
    // An entry without members counts as a value itself, so {"A":{},"B":{"x":1}} gives the paths A
    // and B:x.
    if (entry == nullptr || entry->Members().empty()) {
      paths.push_back({key});
    } else {
      for (const JsonMember& member : entry->Members()) paths.push_back({key, member.key});
    }
  }
  return paths;
}

// A parser for a list of `count` numbers or more.
template <class Number>
auto AtLeast(std::size_t count, char separator = TextCodec::kListSeparator) {
  // With a count of 3, "1|2" is refused, while "1|2|3|4" passes and keeps its fourth number.
  return [=](std::string_view text) {
    const auto numbers = TextCodec::TryParseList<Number>(text, separator);
    return numbers && numbers->size() >= count ? numbers : std::nullopt;
  };
}

// "5*1|12*1" holds the levels 5 and 12.
std::optional<std::vector<int>> ParseLevels(std::string_view text) {
  std::vector<int> levels;
  for (const std::string_view entry : Split(text, TextCodec::kListSeparator)) {
    // Only the part before the first part separator is read. One unreadable level refuses the
    // whole text, so "5|x" does not pass as the level 5 alone.
    const auto level = TextCodec::TryParse<int>(Split(entry, TextCodec::kPartSeparator).front());
    if (!level) return std::nullopt;
    levels.push_back(*level);
  }
  return levels;
}

std::optional<std::vector<Reward>> ParseRewards(std::string_view text) {
  // A single unknown reward refuses the whole list. An empty list is refused as well, since
  // PropsCost takes the first reward.
  const auto rewards = Reward::TryParseList(text);
  return rewards && !rewards->empty() && std::ranges::all_of(*rewards, &Reward::IsKnown) ? rewards
                                                                                         : std::nullopt;
}

template <class T, class Property>
std::vector<T> Each(const std::vector<Reward>& rewards, Property property) {
  std::vector<T> values;
  // The algorithm invokes its projection through std::invoke, so a member function such as Icon
  // and a data member such as count both work here. The order of the rewards is kept.
  std::ranges::transform(rewards, std::back_inserter(values), property);
  return values;
}

}  // namespace

// --- Loading

void PayJsonData::InitData(std::string_view fileName) {
  std::string version(fileName);
  if (!IsPayVersion(version)) {
    version = EnumName(PlayerData::Instance().GetTemplatePayVersion());
    Log::Warning("The pay version {} has no gift configuration; {} is used", fileName, version);
  }
  Open(version, BuiltInPath(version),
       FileTool::IsFileExists(version) ? ReadStoredCopy(version) : std::nullopt);
}

void PayJsonData::RefreshJsonData() {
  InitData(EnumName(PlayerData::Instance().GetPayVersion()));
}

// The loader writes the copy encrypted, an update in plain JSON.
std::optional<JsonObject> PayJsonData::ReadStoredCopy(std::string_view version) {
  const std::string line = FileTool::ReadFile(version, true).value_or("");
  // Plain JSON is tried first, and only a text that does not parse as an object is taken to be
  // encrypted. A file that cannot be read arrives here as the empty text.
  if (auto plain = Json::DeserializeObject(line)) return plain;
  return Decrypt(line);
}

// A key that the built-in entry lacks too reads as the empty text.
void PayJsonData::OnMissing(JsonPath path) {
  if (!path.secondKey) return;
  Log::Warning("===> keyName:{}|secondKeyName:{}", path.key, *path.secondKey);
  JsonValue* entry = templateJsonData.Find(path.key);
  JsonObject* keys = entry != nullptr ? entry->If<JsonObject>() : nullptr;
  // Only a key absent from an existing entry is added. A value that is there stays, and a missing
  // entry is not created.
  if (keys != nullptr && keys->Find(*path.secondKey) == nullptr) keys->Set(*path.secondKey, "");
}

// --- Updates

bool PayJsonData::IsValidJsonData(std::string_view jsonData) {
  // The last update is replaced even if the checks below fail. A text that is no JSON object
  // becomes an empty object, which the next line refuses.
  updateJsonData = Json::DeserializeObject(jsonData).value_or(JsonObject());
  if (updateJsonData.Members().empty()) return false;
  for (const JsonPath& path : ValuePaths(updateJsonData)) {
    // The paths come from this same object, so the lookup finds a value for each. One explicit
    // null refuses the whole update.
    if (!GetUpdateProperty(path)->IsNull()) continue;
    Log::Warning("{}{}{}格式错误", path.key, path.secondKey ? ":" : "", path.secondKey.value_or(""));
    return false;
  }
  const JsonValue* version = GetUpdateProperty({"Version"});
  if (version == nullptr) {
    Log::Warning("缺少版本字段");
    return false;
  }
  return true;
}

void PayJsonData::UpdateJsonData(std::string_view jsonData) {
  if (!IsValidJsonData(jsonData)) return;
  // The check above has filled updateJsonData and made sure of a version, so the pointer is not
  // null.
  const std::string version = GetUpdateProperty({"Version"})->ToText();
  Log::Info("{}", version);

  std::optional<JsonObject> target;
  if (IsPayVersion(version)) {
    // A stored copy is preferred as the base, so that successive updates add up. The built-in
    // configuration is the base only while no copy exists.
    target = FileTool::IsFileExists(version) ? ReadStoredCopy(version) : ReadAsset(BuiltInPath(version));
  }
  if (!target) {
    Log::Warning("The update is dropped: {} is no readable gift configuration", version);
    return;
  }
  versionJsonData = *std::move(target);
  for (const JsonPath& path : ValuePaths(updateJsonData)) MergeUpdate(path);
  FileTool::createORwriteFile(version, Json::Serialize(versionJsonData));
}

void PayJsonData::MergeUpdate(JsonPath path) {
  const JsonValue* old = GetVersionProperty(path);
  const JsonValue& updated = *GetUpdateProperty(path);
  // Values are compared as text, so a number and a string that read alike count as equal and the
  // old one stays. A key that the copy lacks or holds as null is passed over.
  if (old != nullptr && !old->IsNull() && old->ToText() != updated.ToText()) {
    SetVersionProperty(path, updated);
  }
}

void PayJsonData::SetVersionProperty(JsonPath path, JsonValue value) {
  JsonValue* place = versionJsonData.Find(path.key);
  if (place != nullptr && path.secondKey) place = place->Find(*path.secondKey);
  if (place != nullptr) *place = std::move(value);
}

// --- Values that are lists

std::vector<int> PayJsonData::GetSignInDaysToShow(const Entry& gift) {
  return ReadText({gift.name, "SignInDaysToShow"}, AtLeast<int>(1));
}

void PayJsonData::SetSignInDaysToShow(const Entry& gift, const std::vector<int>& days) {
  SetProperty(gift.name, "SignInDaysToShow", TextCodec::Join(days));
}

std::optional<std::vector<int>> PayJsonData::GetLevelsArrayToShow(const Entry& gift) {
  if (!GetIsActivedState(gift)) return std::nullopt;
  return ReadText({gift.name, "LevelToShow"}, ParseLevels);
}

void PayJsonData::SetLevelsArrayToShow(const Entry& gift, const std::vector<int>& levels) {
  SetProperty(gift.name, "LevelToShow", TextCodec::Join(levels));
}

// "300*120" is 300 by 120 by 1, and "300*120*5" is 5 deep.
Vec3 PayJsonData::GetNowBuyOnClickArea(PayType payType) {
  const auto size = ReadText({EnumName(payType), "NowBuyOnClickArea"}, [](const std::string& text) {
    // The added part supplies a missing depth: "300*120" becomes "300*120*1" and passes, while
    // "300*120*5" becomes "300*120*5*1", whose last number is not used. A lone "300" yields two
    // numbers and is refused.
    return AtLeast<float>(3, TextCodec::kPartSeparator)(text + TextCodec::kPartSeparator + "1");
  });
  return {size[0], size[1], size[2]};
}

Color PayJsonData::ReadColor(JsonPath path) {
  const auto steps = ReadText(path, AtLeast<float>(Color::length()));
  // The four steps are scaled down together, so "255|51|0|255" gives 1, 0.2, 0 and 1.
  return Color(steps[0], steps[1], steps[2], steps[3]) / kColorSteps;
}

std::string PayJsonData::ColorText(Color color) {
  // Nothing is rounded here: 0.5 becomes 127.5, which ReadColor can take back because it parses
  // floats.
  const Color steps = color * kColorSteps;
  return TextCodec::Join<float>({steps.r, steps.g, steps.b, steps.a});
}

std::vector<Reward> PayJsonData::ReadRewards(JsonPath path) {
  return ReadText(path, ParseRewards);
}

std::string PayJsonData::RewardText(JsonPath path) {
  // The parser only judges the text. What is returned is the text itself, not one rebuilt from the
  // rewards.
  return ReadText(
      path, [](const std::string& text) { return ParseRewards(text) ? std::optional(text) : std::nullopt; });
}

std::vector<ItemType> PayJsonData::GetGiftItemsTypeArr(PayType payType) {
  return Each<ItemType>(GetGiftItems(payType), &Reward::Type);
}

std::vector<std::string> PayJsonData::GetGiftItemsIconArr(PayType payType) {
  return Each<std::string>(GetGiftItems(payType), &Reward::Icon);
}

std::vector<std::string> PayJsonData::GetGiftItemsNameArr(PayType payType) {
  return Each<std::string>(GetGiftItems(payType), &Reward::Name);
}

std::vector<int> PayJsonData::GetGiftItemsCountsArr(PayType payType) {
  return Each<int>(GetGiftItems(payType), &Reward::count);
}

}  // namespace brakkovar
