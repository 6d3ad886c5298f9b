// Standard ciphers and encodings. Bytes travel in strings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brakkovar {

class Crypto {
 public:
  static constexpr std::size_t kDesBlockSize = 8;

  // DES in CBC mode with PKCS#7 padding. Nothing comes back unless the key and the vector are one block
  // each, or for a cipher text whose length or padding is wrong.
  static std::optional<std::string> EncryptDes(std::string_view plain, std::string_view key,
                                               std::string_view iv);
  static std::optional<std::string> DecryptDes(std::string_view cipher, std::string_view key,
                                               std::string_view iv);

  static std::string ToBase64(std::string_view bytes);
  // White space is skipped.
  static std::optional<std::string> FromBase64(std::string_view text);

  // SHA-256, in lower-case hexadecimal.
  static std::string Hash(std::string_view bytes);
};

}  // namespace brakkovar
