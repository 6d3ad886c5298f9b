/*
 * Plays the part of the hosting program in both directions. SendEdition reads one JSON object and
 * sends its members as messages to the node of the platform settings. Call receives the game's
 * requests, of which the exit is acted on, and gives no answer back.
 */
#include "app/DesktopHost.h"

#include "data/codecs/Json.h"
#include "data/edition/PlatformSetting.h"
#include "data/save/FileTool.h"
#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace brakkovar {
namespace {

constexpr std::string_view kOwnEdition = "host.json";
constexpr std::string_view kShippedEdition = "Host/edition.json";

// One object, from each message's name to its argument.
JsonObject ReadEdition() {
  if (FileTool::IsFileExists(kOwnEdition)) {
    if (auto own = Json::DeserializeObject(FileTool::ReadFile(kOwnEdition, false).value_or(""))) {
      return *std::move(own);
    }
    // A broken file of the player's own earns a notice and gives way to the shipped edition. A
    // broken shipped one throws, since nothing is left to fall back on.
    Log::TellPlayer(fmt::format("{}{} is no JSON object and is ignored", FileTool::RootPath(), kOwnEdition));
  }
  auto shipped = Json::DeserializeObject(Assets::Read(kShippedEdition));
  if (!shipped) throw AssetError(fmt::format("{} is no JSON object", kShippedEdition));
  return *std::move(shipped);
}

}  // namespace

void DesktopHost::SendEdition() {
  const JsonObject edition = ReadEdition();
  for (const auto& [message, argument] : edition.Members()) {
    // An update of the gift configuration may be written as the object that it is.
    std::string text = argument.If<JsonObject>() ? Json::Serialize(argument) : argument.ToText();
    HostMessages::Send(std::string(PlatformSetting::kNodeName), message, std::move(text));
  }
}

std::optional<std::string> DesktopHost::Call(std::string_view method, std::string_view /*argument*/) {
  // This is a request: the loop in main.cpp notices it before starting its next frame.
  if (method == "OnExitGame") Engine::RequestQuit();
  return std::nullopt;
}

}  // namespace brakkovar
