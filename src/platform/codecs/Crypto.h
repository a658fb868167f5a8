#pragma once
// Digests, message authentication and secure random bytes through OpenSSL's libcrypto: the
// well-trodden primitives that the store's tamper guard, download checks and key making rely on.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Crypto {
 public:
  using Digest = std::array<uint8_t, 32>;

  // Lower-case hexadecimal MD5 (for server checksums, never for secrets).
  static std::string Md5Hex(std::string_view data);
  static Digest Sha256(std::span<const uint8_t> data);
  static Digest Sha256(std::string_view data);
  static Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data);
  static Digest HmacSha256(std::span<const uint8_t> key, std::string_view data);
  // Fills out from the system's secure generator; false (logged) if it cannot.
  static bool RandomBytes(std::span<uint8_t> out);
  static std::optional<std::vector<uint8_t>> RandomBytes(std::size_t count);
  // Equality that takes the same time wherever the first difference is.
  static bool ConstantTimeEquals(std::span<const uint8_t> a, std::span<const uint8_t> b);
  static std::string ToHex(std::span<const uint8_t> bytes);
};

}  // namespace platform
