// The 256-bit-block cipher against published known answers and, in CBC, against libmcrypt's
// independent "rijndael-256".
#include <gtest/gtest.h>
#include <mcrypt.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/codecs/Rijndael256.h"
#include "platform/core/Random.h"

namespace {

using namespace platform;
using Bytes = std::vector<uint8_t>;

// Takes two digits at a time, so "2b7e" gives 0x2b and 0x7e. A last digit without a partner is
// dropped, and std::stoi throws on a pair that does not start as a number.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

// Gives a view and not a copy: the vector has to outlive the span and hold at least 32 bytes,
// since a span built from pointer and length checks neither.
std::span<const uint8_t, 32> Block(const Bytes& b) { return std::span<const uint8_t, 32>(b.data(), 32); }

// Key, plain text and cipher text are 64 hex digits each, that is 32 bytes, as Block needs. The
// name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct KnownAnswer {
  const char* name;
  const char* key;
  const char* plain;
  const char* cipher;
};

// The designers' example for block 256 / key 256, and the NESSIE set 1 (one key bit) and
// set 2 (one plaintext bit) vectors for Rijndael-256-256.
const KnownAnswer KNOWN_ANSWERS[] = {
    {"designers_example", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
    {"key_bit_0", "8000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "e62abce069837b65309be4eda2c0e149fe56c07b7082d3287f592c4a4927a277"},
    {"key_bit_1", "4000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "1f00b4dd622c0b2951f25970b0ed47a65f513112daca242b5292ca314917bf94"},
    {"key_bit_2", "2000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "2aa9f4be159f9f8777561281c1cc4fcd7435e6e855e222426c309838abd5ffee"},
    {"key_bit_3", "1000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "b4adf28c3a85c337aa3150e3032b941aa49f12f911221dd91a62919cad447cfb"},
    {"text_bit_0", "0000000000000000000000000000000000000000000000000000000000000000",
     "8000000000000000000000000000000000000000000000000000000000000000",
     "159a08e46e616e6e9978502010daff922eb362e77dcaaf02eaeb7354eb8b8dba"},
    {"text_bit_1", "0000000000000000000000000000000000000000000000000000000000000000",
     "4000000000000000000000000000000000000000000000000000000000000000",
     "2756ddecd7558b198962f092d7ba3eef45d9e287380aab8e852658092aa9dfa1"},
    {"text_bit_2", "0000000000000000000000000000000000000000000000000000000000000000",
     "2000000000000000000000000000000000000000000000000000000000000000",
     "87b829fb7b0c16c408151d323fcb8b56ebc0573747d46c2b47bfd533ed3273c9"},
    {"text_bit_3", "0000000000000000000000000000000000000000000000000000000000000000",
     "1000000000000000000000000000000000000000000000000000000000000000",
     "db462eec713d4cc89607dca35c4fe6e8d618c8bdacd3dd1c0a1b14e6ca8c23c6"},
};

// Carries no state of its own; it makes each row of the table a test that passes or fails by
// itself.
class RijndaelKnownAnswer : public ::testing::TestWithParam<KnownAnswer> {};

TEST_P(RijndaelKnownAnswer, EncryptsAndDecryptsTheBlock) {
  const KnownAnswer& v = GetParam();
  const Bytes key = FromHex(v.key), plain = FromHex(v.plain), cipher = FromHex(v.cipher);
  Rijndael256 r(Block(key));
  uint8_t out[32];
  r.EncryptBlock(plain.data(), out);
  EXPECT_EQ(Bytes(out, out + 32), cipher);
  // Decrypts the published cipher text and not the output above, so matching mistakes in the two
  // directions cannot cancel out.
  r.DecryptBlock(cipher.data(), out);
  EXPECT_EQ(Bytes(out, out + 32), plain);
}

// Names the instances after their vectors, so a failure reads as key_bit_0 and not as an index.
INSTANTIATE_TEST_SUITE_P(Vectors, RijndaelKnownAnswer, ::testing::ValuesIn(KNOWN_ANSWERS),
                         [](const auto& info) { return std::string(info.param.name); });

// NESSIE's iterated value: the first key-bit vector enciphered 1000 times in place.
TEST(Rijndael256, IteratedThousandTimes) {
  // The same key and zero block as key_bit_0, so the first round of the loop yields that vector's
  // cipher text.
  const Bytes key = FromHex("8000000000000000000000000000000000000000000000000000000000000000");
  Rijndael256 r(Block(key));
  uint8_t block[32] = {};
  // Input and output are the same buffer, so EncryptBlock must not overwrite input it has yet to
  // read. Every round feeds on the one before, and a single wrong bit spoils the final value.
  for (int i = 0; i < 1000; ++i) r.EncryptBlock(block, block);
  EXPECT_EQ(Bytes(block, block + 32), FromHex("16990d2f01f21a61678538bd10f1f231a1dcb8d4e73cddf6a33b5b5fa2368e14"));
  // As many decryptions, also in place, must lead back to the zero block.
  for (int i = 0; i < 1000; ++i) r.DecryptBlock(block, block);
  EXPECT_EQ(Bytes(block, block + 32), Bytes(32, 0));
}

// Serves for keys, IVs and messages, so every trial works on fresh values.
Bytes RandomBytes(std::size_t n) {
  Bytes out(n);
  for (auto& b : out) b = static_cast<uint8_t>(platform::RandomInt(0, 256));
  return out;
}

// libmcrypt does no padding of its own: we pad as PKCS7 does and compare the raw blocks.
Bytes McryptCbc(const Bytes& key, const Bytes& iv, Bytes data, bool encrypt) {
  // The library's interface takes plain char pointers, hence the casts; null directories make it
  // look in its default places.
  MCRYPT m = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
  EXPECT_TRUE(m != nullptr);
  // EXPECT does not stop the function and ASSERT cannot be used where a value is returned. The
  // empty result makes the caller's comparison fail as well.
  if (m == nullptr) return {};
  EXPECT_EQ(mcrypt_enc_get_block_size(m), 32);
  // The library takes non-const pointers for key and IV, so it is handed copies and the caller's
  // values stay fit for the next call.
  Bytes ivCopy = iv;
  Bytes keyCopy = key;
  EXPECT_EQ(mcrypt_generic_init(m, keyCopy.data(), 32, ivCopy.data()), 0);
  if (!data.empty()) {
    if (encrypt) {
      // Works in place on data, which was passed by value. CBC handles whole blocks only, so the
      // length must be a multiple of 32; callers see to that by padding first.
      mcrypt_generic(m, data.data(), static_cast<int>(data.size()));
    } else {
      mdecrypt_generic(m, data.data(), static_cast<int>(data.size()));
    }
  }
  // The cipher's state has to be released before the module that holds it is closed.
  mcrypt_generic_deinit(m);
  mcrypt_module_close(m);
  return data;
}

TEST(Rijndael256, CbcMatchesLibmcryptOnRandomMessages) {
  for (int trial = 0; trial < 300; ++trial) {
    const Bytes key = RandomBytes(32), iv = RandomBytes(32);
    // The first hundred trials take the lengths 0 to 99 in turn, which covers every remainder
    // modulo 32, including the exact multiples 0, 32, 64 and 96. The others take random lengths.
    const std::size_t length = static_cast<std::size_t>(trial < 100 ? trial : platform::RandomInt(0, 3000));
    const Bytes plain = RandomBytes(length);
    Rijndael256 r(Block(key));
    const Bytes ours = r.EncryptCbc(Block(iv), plain);

    Bytes padded = plain;
    // Ranges from 1 to 32 and is never 0: 40 bytes get 24 more to make 64, and 32 bytes get a
    // whole block more.
    const std::size_t pad = 32 - plain.size() % 32;
    padded.insert(padded.end(), pad, static_cast<uint8_t>(pad));
    ASSERT_EQ(ours.size(), padded.size()) << "length " << length;
    // Compared in both directions: the library must produce the same cipher text, and must decrypt
    // ours to the message with its padding still on.
    EXPECT_EQ(ours, McryptCbc(key, iv, padded, true)) << "length " << length;
    EXPECT_EQ(McryptCbc(key, iv, ours, false), padded) << "length " << length;

    auto back = r.DecryptCbc(Block(iv), ours);
    // Has to stop here on failure, as the next line dereferences the optional.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, plain);
  }
}

TEST(Rijndael256, CbcPadsAFullBlockWithAWholeBlock) {
  const Bytes key(32, 7), iv(32, 9);
  Rijndael256 r(Block(key));
  // Padding adds at least one byte: 0 and 31 bytes both end up as 32, while 32 bytes grow to 64.
  EXPECT_EQ(r.EncryptCbc(Block(iv), Bytes{}).size(), 32u);
  EXPECT_EQ(r.EncryptCbc(Block(iv), Bytes(31, 'a')).size(), 32u);
  EXPECT_EQ(r.EncryptCbc(Block(iv), Bytes(32, 'a')).size(), 64u);
  auto plain = r.DecryptCbc(Block(iv), r.EncryptCbc(Block(iv), Bytes(32, 'a')));
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, Bytes(32, 'a'));
}

TEST(Rijndael256, CbcDecryptRefusesBadLengthsAndPadding) {
  const Bytes key = RandomBytes(32), iv = RandomBytes(32);
  Rijndael256 r(Block(key));
  const Bytes good = r.EncryptCbc(Block(iv), Bytes(40, 'x'));
  ASSERT_EQ(good.size(), 64u);

  // Even an empty message encrypts to one block, so cipher text without any block cannot be
  // genuine.
  EXPECT_FALSE(r.DecryptCbc(Block(iv), Bytes{}));
  // 63 and 33 bytes are not whole blocks, and are refused whatever they would decrypt to.
  EXPECT_FALSE(r.DecryptCbc(Block(iv), Bytes(good.begin(), good.end() - 1)));
  EXPECT_FALSE(r.DecryptCbc(Block(iv), Bytes(good.begin(), good.begin() + 33)));

  // Builds last blocks whose plain padding bytes are chosen, through libmcrypt, so that every
  // kind of wrong padding is met exactly.
  auto withTail = [&](const std::vector<uint8_t>& tail) {
    // The filler 'p' is 112, more than any valid pad length, so it cannot pass for padding itself.
    Bytes block(32, 'p');
    std::copy(tail.begin(), tail.end(), block.end() - static_cast<std::ptrdiff_t>(tail.size()));
    return McryptCbc(key, iv, block, true);
  };
  EXPECT_FALSE(r.DecryptCbc(Block(iv), withTail({0})));        // zero pad byte
  EXPECT_FALSE(r.DecryptCbc(Block(iv), withTail({33})));       // longer than a block
  // The last byte claims three bytes of padding, but the third from the end is 2. All the padding
  // must be compared, not just the last byte.
  EXPECT_FALSE(r.DecryptCbc(Block(iv), withTail({2, 3, 3})));  // one byte differs
  EXPECT_FALSE(r.DecryptCbc(Block(iv), withTail({'p'})));      // no padding at all
  auto three = r.DecryptCbc(Block(iv), withTail({3, 3, 3}));
  ASSERT_TRUE(three);
  // Three of the 32 bytes were padding, which leaves 29.
  EXPECT_EQ(*three, Bytes(29, 'p'));
  // A block of 32 bytes of value 32 is padding throughout. It decrypts to an empty message, which
  // is a success and distinct from nullopt.
  Bytes full(32, 32);
  auto empty = r.DecryptCbc(Block(iv), McryptCbc(key, iv, full, true));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

}  // namespace
