/*
 * Turns strings into Base64 ciphertext and back with one cipher that all calls share. Encryption
 * and decryption both ask Cipher() for the state, which reads the settings on the first call and
 * hands back the stored result afterwards, even when that result is a failure. Without a cipher
 * the Try forms return missing, which Encrypt turns into an empty string and Decrypt into an
 * exception. ReloadCipherSettings clears the state, so the next call reads the settings again.
 */
#include "data/util/Helper.h"

#include <array>

#include "platform/codecs/Base64.h"
#include "platform/codecs/Crypto.h"
#include "platform/codecs/Rijndael256.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8Text.h"
#include "platform/system/Settings.h"

namespace tuvex {

namespace {

// The keyed cipher is kept rather than rebuilt per call: the key and vector never change
// while the game runs, and the key schedule is the costly part of a short message.
struct CipherState {
  bool loaded = false;
  std::optional<platform::Rijndael256> cipher;
  std::array<uint8_t, platform::Rijndael256::BLOCK_SIZE> iv{};
};

CipherState& State() {
  static CipherState state;
  return state;
}

// The setting's value is never logged: it is a secret.
std::optional<std::vector<uint8_t>> ReadSecret(std::string_view name) {
  auto text = platform::Settings::Get(name);
  if (!text) {
    platform::LogError("the setting {} is missing; the string cipher is unavailable", name);
    return std::nullopt;
  }
  auto bytes = platform::Base64::Decode(*text);
  if (!bytes || bytes->size() != 32) {
    platform::LogError("the setting {} is not the Base64 text of 32 bytes; the string cipher is unavailable", name);
    return std::nullopt;
  }
  return bytes;
}

const CipherState& Cipher() {
  CipherState& state = State();
  if (state.loaded) return state;
  // Set before the reads so that a failed load counts too: later calls find no cipher and return
  // without logging again.
  state.loaded = true;
  auto key = ReadSecret("cipher.key");
  auto iv = ReadSecret("cipher.iv");
  // Both settings are read before either is checked, so two bad ones are both logged.
  if (!key || !iv) return state;
  state.cipher.emplace(std::span<const uint8_t, 32>(key->data(), 32));
  std::copy(iv->begin(), iv->end(), state.iv.begin());
  std::fill(key->begin(), key->end(), 0);
  return state;
}

// One byte a character: ASCII as it stands, any other character (one UTF-8 sequence, or a
// stray byte that is not one) as "?".
std::vector<uint8_t> ToAscii(std::string_view text) {
  std::vector<uint8_t> out(text.size());
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out[n++] = c;
      ++i;
      continue;
    }
    out[n++] = '?';
    const std::size_t length = platform::Utf8Text::CharLength(text, i);
    // A length of 0 marks a stray byte, and stepping over it by 1 keeps the loop moving. "aé" is
    // three bytes in and "a?" is two out, hence the final resize.
    i += length == 0 ? 1 : length;
  }
  out.resize(n);
  return out;
}

}  // namespace

std::optional<std::string> Helper::TryEncrypt(std::string_view text) {
  const CipherState& state = Cipher();
  if (!state.cipher) return std::nullopt;
  const std::vector<uint8_t> plain = ToAscii(text);
  return platform::Base64::Encode(state.cipher->EncryptCbc(state.iv, plain));
}

std::string Helper::Encrypt(std::string_view text) { return TryEncrypt(text).value_or(std::string()); }

std::string Helper::Encrypt(int32_t value) { return Encrypt(std::to_string(value)); }

std::optional<std::string> Helper::TryDecrypt(std::string_view text) {
  const CipherState& state = Cipher();
  if (!state.cipher) return std::nullopt;
  auto bytes = platform::Base64::Decode(text);
  if (!bytes) return std::nullopt;
  if (bytes->empty()) return std::string();
  auto plain = state.cipher->DecryptCbc(state.iv, *bytes);
  if (!plain) return std::nullopt;
  // Only zeros at the end are cut: the bytes 41 00 42 00 give three characters, with the inner NUL
  // kept.
  std::size_t end = plain->size();
  while (end > 0 && (*plain)[end - 1] == 0) --end;
  std::string out(end, '\0');
  for (std::size_t i = 0; i < end; ++i) {
    const uint8_t b = (*plain)[i];
    out[i] = b > 127 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string Helper::Decrypt(std::string_view text) {
  auto plain = TryDecrypt(text);
  if (!plain) throw CodecError("the text is not a ciphertext of the string cipher");
  return std::move(*plain);
}

void Helper::GenerateKeyIV(std::string& key, std::string& IV) {
  std::array<uint8_t, 32> k{};
  std::array<uint8_t, 32> v{};
  key.clear();
  IV.clear();
  // Nothing is encoded until both draws succeed, so the caller gets a whole pair or two empty
  // strings.
  if (!platform::Crypto::RandomBytes(k) || !platform::Crypto::RandomBytes(v)) return;
  key = platform::Base64::Encode(k);
  IV = platform::Base64::Encode(v);
  k.fill(0);
}

void Helper::ReloadCipherSettings() {
  CipherState& state = State();
  state.loaded = false;
  state.cipher.reset();
  state.iv.fill(0);
}

}  // namespace tuvex
