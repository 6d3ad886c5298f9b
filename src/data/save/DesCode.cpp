/*
 * Encrypts a text and wraps it in Base64, and undoes both in reverse order. Files can be read back
 * only with the password they were written with, which callers get from PassWord. A step that
 * fails ends the work with nullopt.
 */
#include "data/save/DesCode.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace brakkovar {
namespace {

constexpr std::string_view kPasswordPreference = "KeyString";

// Eight characters make a key of eight bytes only if they are all ASCII. The cipher refuses any other length.
std::string_view KeyOf(std::string_view password) {
  // Cuts a long password but does not pad a short one: five characters give a five-byte key, which
  // is refused.
  const std::string_view key = password.substr(0, Crypto::kDesBlockSize);
  return std::ranges::all_of(key, [](unsigned char byte) { return byte < 0x80; }) ? key : "";
}

}  // namespace

std::string DesCode::PassWord() {
  std::string password = Preferences::GetString(kPasswordPreference);
  if (password.empty()) {
    Log::Info("key in null.");
    password = Device::UniqueId().substr(0, Crypto::kDesBlockSize);
    // Later calls return this stored value without asking the device, so older files stay readable
    // even if the identifier changes.
    Preferences::SetString(kPasswordPreference, password);
  }
  return password;
}

std::optional<std::string> DesCode::EncryptDES(std::string_view encryptString, std::string_view password) {
  const auto cipher = Crypto::EncryptDes(encryptString, KeyOf(password), Keys);
  if (!cipher) return std::nullopt;
  return Crypto::ToBase64(*cipher);
}

std::optional<std::string> DesCode::DecryptDES(std::string_view decryptString, std::string_view password) {
  const auto cipher = Crypto::FromBase64(decryptString);
  if (!cipher) return std::nullopt;
  return Crypto::DecryptDes(*cipher, KeyOf(password), Keys);
}

}  // namespace brakkovar
