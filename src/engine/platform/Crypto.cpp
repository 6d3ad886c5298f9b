#include "engine/platform/Crypto.h"

#include <array>
#include <cstdint>

#include <nettle/base16.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/sha2.h>

namespace brakkovar {
namespace {

const std::uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* WritableBytes(std::string& text) {
  return reinterpret_cast<std::uint8_t*>(text.data());
}

template <auto Cipher>
void RunDes(const void* context, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
  Cipher(static_cast<const des_ctx*>(context), length, to, from);
}

template <auto Chain, auto Cipher>
std::optional<std::string> RunCbc(std::string_view blocks, std::string_view key, std::string_view iv) {
  if (key.size() != DES_KEY_SIZE || iv.size() != DES_BLOCK_SIZE) return std::nullopt;
  if (blocks.empty() || blocks.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
  des_ctx context{};
  // A weak key is reported but works, and what was stored under one must stay readable.
  des_set_key(&context, Bytes(key));
  std::string chain(iv);
  std::string result(blocks.size(), '\0');
  Chain(&context, RunDes<Cipher>, DES_BLOCK_SIZE, WritableBytes(chain), blocks.size(), WritableBytes(result),
        Bytes(blocks));
  return result;
}

}  // namespace

std::optional<std::string> Crypto::EncryptDes(std::string_view plain, std::string_view key,
                                              std::string_view iv) {
  const std::size_t padding = kDesBlockSize - plain.size() % kDesBlockSize;
  return RunCbc<cbc_encrypt, des_encrypt>(std::string(plain).append(padding, static_cast<char>(padding)), key,
                                          iv);
}

std::optional<std::string> Crypto::DecryptDes(std::string_view cipher, std::string_view key,
                                              std::string_view iv) {
  const auto padded = RunCbc<cbc_decrypt, des_decrypt>(cipher, key, iv);
  if (!padded) return std::nullopt;
  const std::size_t padding = static_cast<unsigned char>(padded->back());
  if (padding == 0 || padding > kDesBlockSize) return std::nullopt;
  if (!padded->ends_with(std::string(padding, padded->back()))) return std::nullopt;
  return padded->substr(0, padded->size() - padding);
}

std::string Crypto::ToBase64(std::string_view bytes) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
  return text;
}

std::optional<std::string> Crypto::FromBase64(std::string_view text) {
  base64_decode_ctx context{};
  base64_decode_init(&context);
  std::size_t length = BASE64_DECODE_LENGTH(text.size());
  std::string bytes(length, '\0');
  const bool decoded =
      base64_decode_update(&context, &length, WritableBytes(bytes), text.size(), text.data()) != 0;
  if (!decoded || base64_decode_final(&context) == 0) return std::nullopt;
  bytes.resize(length);
  return bytes;
}

std::string Crypto::Hash(std::string_view bytes) {
  sha256_ctx context{};
  sha256_init(&context);
  sha256_update(&context, bytes.size(), Bytes(bytes));
  std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
  sha256_digest(&context, digest.size(), digest.data());
  std::string text(BASE16_ENCODE_LENGTH(digest.size()), '\0');
  base16_encode_update(text.data(), digest.size(), digest.data());
  return text;
}

}  // namespace brakkovar
