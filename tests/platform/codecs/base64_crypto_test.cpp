// Base64 against RFC 4648's examples and a table of inputs a strict decoder must refuse, and
// the OpenSSL wrappers against their standards' published digests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codecs/Base64.h"
#include "platform/codecs/Crypto.h"

namespace {

using namespace platform;

TEST(CodecsBase64, EncodesTheRfcExamples) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
    EXPECT_EQ(Base64::DecodeToString(encoded), std::optional<std::string>(plain)) << encoded;
  }
}

TEST(CodecsBase64, RoundTripsEveryByteValueAndLength) {
  std::vector<uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
  for (std::size_t n = 0; n <= all.size(); ++n) {
    std::vector<uint8_t> part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
    const std::string text = Base64::Encode(part);
    EXPECT_EQ(text.size(), (n + 2) / 3 * 4);
    EXPECT_EQ(text.find_first_of("\r\n "), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), std::optional(part));
  }
  EXPECT_EQ(Base64::Encode(std::vector<uint8_t>{0xfb, 0xff}), "+/8=");
}

TEST(CodecsBase64, RefusesEveryMalformedInput) {
  const char* bad[] = {
      "Zg",         // not a multiple of four
      "Zg=",        // padding cut short
      "Z===",       // too much padding
      "====",       // padding only
      "Zm9v====",   // a whole group of padding
      "Zg==Zg==",   // padding inside the text
      "Zm=v",       // "=" before data
      "Zh==",       // bits set after the last byte
      "Zm9=",       // likewise with one "="
      "Zm9v\n",     // line break
      " Zm9v",      // blank
      "Zm9v Zm9v",  // blank inside
      "Zm-_",       // URL-safe alphabet
      "Zm9\x80",    // byte outside ASCII
  };
  for (const char* text : bad) {
    EXPECT_FALSE(Base64::Decode(text).has_value()) << "accepted \"" << text << "\"";
  }
  EXPECT_FALSE(Base64::Decode(std::string_view("Zm\0v", 4)).has_value());
  EXPECT_TRUE(Base64::Decode("").has_value());
}

TEST(CodecsCrypto, DigestsMatchPublishedValues) {
  EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crypto::ToHex(Crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Crypto::ToHex(Crypto::Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // RFC 4231, test cases 1 and 2.
  const std::vector<uint8_t> key1(20, 0x0b);
  EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256(key1, "Hi There")),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  const std::string jefe = "Jefe";
  EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256(std::span(reinterpret_cast<const uint8_t*>(jefe.data()), jefe.size()),
                                             "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(CodecsCrypto, RandomBytesAreFreshEachCall) {
  auto a = Crypto::RandomBytes(32);
  auto b = Crypto::RandomBytes(32);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), 32u);
  EXPECT_NE(*a, *b);
  EXPECT_TRUE(Crypto::RandomBytes(0).has_value());
}

TEST(CodecsCrypto, ConstantTimeEqualsComparesContentAndLength) {
  const std::vector<uint8_t> a{1, 2, 3}, b{1, 2, 3}, c{1, 2, 4}, d{1, 2};
  EXPECT_TRUE(Crypto::ConstantTimeEquals(a, b));
  EXPECT_FALSE(Crypto::ConstantTimeEquals(a, c));
  EXPECT_FALSE(Crypto::ConstantTimeEquals(a, d));
}

}  // namespace
