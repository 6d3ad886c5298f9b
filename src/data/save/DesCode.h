// The encrypted form of the stored files: Base64 of DES-CBC, keyed by the first 8 characters of a password.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brakkovar {

class DesCode {
 public:
  static constexpr std::string_view Keys = "Brakkovr";  // the initialisation vector

  // Made once from the device's identifier, then kept in the preferences.
  static std::string PassWord();

  // Both give no text on any failure.
  static std::optional<std::string> EncryptDES(std::string_view encryptString, std::string_view password);
  static std::optional<std::string> DecryptDES(std::string_view decryptString, std::string_view password);
};

}  // namespace brakkovar
