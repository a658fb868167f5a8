// Outside text through the string cipher's decoder: bad Base64, partial blocks and wrong
// padding must fail cleanly, and whatever deciphers must encipher back to a valid ciphertext.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/util/Helper.h"
#include "platform/system/Settings.h"

namespace {

// No settings file is found under the fuzzer: a fixed test pair stands in.
void UseTestCipherPair() {
  static const bool done = [] {
    platform::Settings::Override("cipher.key", "AQgPFh0kKzI5QEdOVVxjanF4f4aNlJuiqbC3vsXM09o=");
    platform::Settings::Override("cipher.iv", "//z59vPw7ern5OHe29jV0s/MycbDwL26t7SxrquopaI=");
    tuvex::Helper::ReloadCipherSettings();
    return true;
  }();
  (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseTestCipherPair();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto plain = tuvex::Helper::TryDecrypt(text);
  try {
    auto thrown = tuvex::Helper::Decrypt(text);
    if (!plain || thrown != *plain) std::abort();
  } catch (const tuvex::CodecError&) {
    if (plain) std::abort();
  }
  if (plain && tuvex::Helper::TryDecrypt(tuvex::Helper::Encrypt(*plain)) != plain) std::abort();
  return 0;
}
