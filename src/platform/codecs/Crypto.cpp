/*
 * Wraps OpenSSL's one-shot digest, HMAC, random and comparison calls, turning a failed digest,
 * HMAC or random call into a log line. The text overloads of SHA-256 and HMAC only view their
 * characters as bytes and call the span versions, so equal bytes give equal digests in either
 * form. No state is kept between calls.
 */
#include "platform/codecs/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "platform/core/Log.h"

namespace platform {

namespace {

// The span borrows the text's memory without copying, so it must not outlive s.
std::span<const uint8_t> Bytes(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

}  // namespace

std::string Crypto::Md5Hex(std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), out, &length, EVP_md5(), nullptr) != 1) {
    LogError("MD5 digest failed");
    return {};
  }
  // MD5 sets length to 16, so only that part of the larger buffer becomes text: 32 characters.
  return ToHex({out, length});
}

Crypto::Digest Crypto::Sha256(std::span<const uint8_t> data) {
  Digest out{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &length, EVP_sha256(), nullptr) != 1) {
    LogError("SHA-256 digest failed");
  }
  return out;
}

Crypto::Digest Crypto::Sha256(std::string_view data) { return Sha256(Bytes(data)); }

Crypto::Digest Crypto::HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data) {
  Digest out{};
  unsigned int length = 0;
  // An empty key still needs a valid pointer for OpenSSL.
  static const uint8_t noKey = 0;
  const void* keyData = key.empty() ? &noKey : key.data();
  if (!HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), data.data(), data.size(), out.data(), &length)) {
    LogError("HMAC-SHA256 failed");
  }
  return out;
}

Crypto::Digest Crypto::HmacSha256(std::span<const uint8_t> key, std::string_view data) {
  return HmacSha256(key, Bytes(data));
}

bool Crypto::RandomBytes(std::span<uint8_t> out) {
  if (out.empty()) return true;
  if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
    LogError("the secure random generator failed");
    return false;
  }
  return true;
}

std::optional<std::vector<uint8_t>> Crypto::RandomBytes(std::size_t count) {
  std::vector<uint8_t> out(count);
  // The vector is handed out only when it was filled, so a caller never takes its initial zeros
  // for random bytes.
  if (!RandomBytes(std::span<uint8_t>(out))) return std::nullopt;
  return out;
}

bool Crypto::ConstantTimeEquals(std::span<const uint8_t> a, std::span<const uint8_t> b) {
  // CRYPTO_memcmp takes one length for both sides, so unequal sizes must be settled before it.
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Crypto::ToHex(std::span<const uint8_t> bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    // The high half comes first: 0xA7 gives 'a', then '7'.
    out.push_back(DIGITS[b >> 4]);
    out.push_back(DIGITS[b & 15]);
  }
  return out;
}

}  // namespace platform
