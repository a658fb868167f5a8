// The string cipher as the game and the server use it: the value forms, the ASCII rule, the
// failure modes, and the exact ciphertexts libmcrypt gives for the same key and vector.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/util/Helper.h"
#include "platform/codecs/Base64.h"
#include "platform/system/Settings.h"

namespace {

using namespace tuvex;

// Key bytes 7i+1 and vector bytes 255-3i (i = 0..31): a test pair, not a deployment one.
constexpr const char* TEST_KEY = "AQgPFh0kKzI5QEdOVVxjanF4f4aNlJuiqbC3vsXM09o=";
constexpr const char* TEST_IV = "//z59vPw7ern5OHe29jV0s/MycbDwL26t7SxrquopaI=";

class HelperCipher : public ::testing::Test {
 protected:
  void SetUp() override { UsePair(TEST_KEY, TEST_IV); }
  void TearDown() override { UsePair(TEST_KEY, TEST_IV); }
  static void UsePair(std::string_view key, std::string_view iv) {
    platform::Settings::Override("cipher.key", key);
    platform::Settings::Override("cipher.iv", iv);
    Helper::ReloadCipherSettings();
  }
};

std::size_t CipherBytes(const std::string& text) { return platform::Base64::Decode(text).value().size(); }

TEST_F(HelperCipher, MatchesLibmcryptCiphertexts) {
  // Made with libmcrypt's "rijndael-256" in CBC over the PKCS7-padded ASCII bytes.
  EXPECT_EQ(Helper::Encrypt("1234"), "GLyGWXPMGObclxo8Yh7IBryJ6G5+E49xIDq16pJyais=");
  EXPECT_EQ(Helper::Encrypt(""), "fVMvSXLcjUzAf3tYk+OrzQSCQ56ZMAfHdJ+9eUtl3/Q=");
  EXPECT_EQ(Helper::Encrypt(-5), "z8/xObgYUDRBKR8MXkiAL6Cla6WNSsOSrAKmReP1cQc=");
}

TEST_F(HelperCipher, BlockCountsFollowTheTextLength) {
  const std::string empty = Helper::Encrypt("");
  EXPECT_EQ(empty.size(), 44u);
  EXPECT_EQ(CipherBytes(empty), 32u);
  EXPECT_EQ(CipherBytes(Helper::Encrypt(std::string(31, 'a'))), 32u);
  const std::string full = Helper::Encrypt(std::string(32, 'a'));
  EXPECT_EQ(full.size(), 88u);
  EXPECT_EQ(CipherBytes(full), 64u);
  EXPECT_EQ(Helper::Decrypt(full), std::string(32, 'a'));
  EXPECT_EQ(Helper::Decrypt(empty), "");
}

TEST_F(HelperCipher, RoundTripsTextsAndIntegers) {
  EXPECT_EQ(Helper::Decrypt(Helper::Encrypt("1234")), "1234");
  EXPECT_EQ(Helper::Decrypt(Helper::Encrypt(-5)), "-5");
  EXPECT_EQ(Helper::Decrypt(Helper::Encrypt(INT_MIN)), "-2147483648");
  EXPECT_EQ(Helper::Decrypt(Helper::Encrypt(1234567)), "1234567");
  const std::string ascii = "Every printable: !\"#$%&'()*+,-./0123456789:;<=>?@[\\]^_`{|}~ \t\n";
  EXPECT_EQ(Helper::Decrypt(Helper::Encrypt(ascii)), ascii);
  // The same vector for every message: equal texts encipher equally.
  EXPECT_EQ(Helper::Encrypt("x"), Helper::Encrypt("x"));
}

TEST_F(HelperCipher, NonAsciiBecomesOneQuestionMarkPerCharacter) {
  const std::pair<std::string, std::string> cases[] = {
      {"Café", "Caf?"},   // two-byte character
      {"日本", "??"},     // three-byte characters
      {"a🎉b", "a?b"},     // four-byte character
      {"x\xffy", "x?y"},  // a stray byte that is no character
      {"\xc3", "?"},      // a character cut short
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Helper::Decrypt(Helper::Encrypt(text)), expected) << text;
  }
}

TEST_F(HelperCipher, TrailingNulsAreDropped) {
  EXPECT_EQ(Helper::Decrypt(Helper::Encrypt(std::string("ab\0\0", 4))), "ab");
  EXPECT_EQ(Helper::Decrypt(Helper::Encrypt(std::string("a\0b", 3))), std::string("a\0b", 3));
}

TEST_F(HelperCipher, MalformedCiphertextsFail) {
  const std::string full = Helper::Encrypt(std::string(32, 'a'));
  const auto bytes = platform::Base64::Decode(full).value();
  // Only the first block: it deciphers to "aaa…", whose last byte is no padding.
  const std::string firstBlock = platform::Base64::Encode(std::span(bytes.data(), 32));
  const std::string cases[] = {
      "not base64!",
      "QUJD",  // three bytes: not whole blocks
      platform::Base64::Encode(std::span(bytes.data(), 31)),
      platform::Base64::Encode(std::span(bytes.data(), 33)),
      firstBlock,
  };
  for (const std::string& text : cases) {
    EXPECT_FALSE(Helper::TryDecrypt(text).has_value()) << text;
    EXPECT_THROW(Helper::Decrypt(text), CodecError) << text;
  }
  // No blocks at all decipher to nothing rather than fail.
  EXPECT_EQ(Helper::TryDecrypt(""), std::optional<std::string>(""));
}

TEST_F(HelperCipher, UnusableSettingsGiveNoCiphertext) {
  UsePair("c2hvcnQ=", TEST_IV);  // five bytes, not 32
  EXPECT_EQ(Helper::Encrypt("1234"), "");
  EXPECT_FALSE(Helper::TryEncrypt("1234").has_value());
  EXPECT_FALSE(Helper::TryDecrypt("GLyGWXPMGObclxo8Yh7IBryJ6G5+E49xIDq16pJyais=").has_value());
  EXPECT_THROW(Helper::Decrypt("GLyGWXPMGObclxo8Yh7IBryJ6G5+E49xIDq16pJyais="), CodecError);
}

TEST_F(HelperCipher, GeneratedPairsWorkAndDiffer) {
  std::string key, iv, key2, iv2;
  Helper::GenerateKeyIV(key, iv);
  Helper::GenerateKeyIV(key2, iv2);
  for (const std::string* s : {&key, &iv, &key2, &iv2}) {
    EXPECT_EQ(s->size(), 44u);
    EXPECT_EQ(s->back(), '=');
    EXPECT_EQ(CipherBytes(*s), 32u);
  }
  EXPECT_NE(key, key2);
  EXPECT_NE(iv, iv2);
  EXPECT_NE(key, iv);

  UsePair(key, iv);
  const std::string c = Helper::Encrypt("1234");
  EXPECT_EQ(Helper::Decrypt(c), "1234");
  UsePair(key2, iv2);
  EXPECT_NE(Helper::TryDecrypt(c), std::optional<std::string>("1234"));
}

}  // namespace
