// The commands that reach the save and speak for the host.
#include "data/codecs/Json.h"
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "driver/Command.h"
#include "driver/Driver.h"

namespace brakkovar {
namespace {

// "Item.Coin". The path points into the text.
JsonPath PathOf(std::string_view name) {
  const std::size_t dot = name.find('.');
  return dot == name.npos ? JsonPath{name} : JsonPath{name.substr(0, dot), name.substr(dot + 1)};
}

void Get(Driver& driver, Arguments& arguments) {
  driver.Print(Json::Serialize(PlayerData::Instance().GetProperty(PathOf(arguments.Word()))));
}

void Set(Driver& /*driver*/, Arguments& arguments) {
  const std::string name = arguments.Word();
  const std::string json = arguments.Rest();
  JsonValue value = Json::Deserialize(json);
  // The reader would take the list 3|2, written without its quotes, for the number 0.
  if (value.IsNull() ? json != "null" : value.If<int>() && !TextCodec::TryParse<int>(json)) {
    throw CommandError("that is no JSON; a text needs its quotes");
  }
  PlayerData::Instance().GetProperty(PathOf(name));  // throws for a key that no save has
  PlayerData::Instance().SetProperty(PathOf(name), std::move(value));
}

void SendAsHost(Driver& driver, Arguments& arguments) {
  const std::string message = arguments.Word();
  const std::string text = arguments.AtEnd() ? "" : arguments.Rest();
  if (!driver.Until([] { return static_cast<bool>(PlatformSetting::Instance()); }, 1)) {
    throw CommandError("there are no edition settings to talk to");
  }
  if (!PlatformSetting::Instance()->OnHostMessage(message, text)) throw CommandError("no such message");
}

const bool kRegistered = RegisterCommands({
    {"get", "KEY[.SUBKEY]", "print a value of the save", Get, false},
    {"set", "KEY[.SUBKEY] JSON", "write a value of the save, in memory", Set, false},
    {"host", "MESSAGE TEXT", "send a message as the host", SendAsHost},
});

}  // namespace
}  // namespace brakkovar
