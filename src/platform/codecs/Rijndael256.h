#pragma once
// Rijndael with a 256-bit block and a 256-bit key (not AES, whose block is 128 bits), with CBC
// and PKCS7 on top: the string cipher shared with the game server needs exactly this variant,
// and no packaged library offers the 256-bit block.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class Rijndael256 {
 public:
  static constexpr std::size_t BLOCK_SIZE = 32;
  static constexpr std::size_t KEY_SIZE = 32;
  static constexpr int ROUNDS = 14;

  explicit Rijndael256(std::span<const uint8_t, KEY_SIZE> key);

  // One block in ECB form; in and out may be the same buffer.
  void EncryptBlock(const uint8_t* in, uint8_t* out) const;
  void DecryptBlock(const uint8_t* in, uint8_t* out) const;

  // CBC with PKCS7: the result is always a whole number of blocks, one more when the input
  // already fills its last block.
  std::vector<uint8_t> EncryptCbc(std::span<const uint8_t, BLOCK_SIZE> iv, std::span<const uint8_t> plain) const;
  // Missing when the length is zero or not a multiple of the block, or the padding is wrong.
  std::optional<std::vector<uint8_t>> DecryptCbc(std::span<const uint8_t, BLOCK_SIZE> iv,
                                                 std::span<const uint8_t> cipher) const;

  ~Rijndael256();
  Rijndael256(const Rijndael256&) = default;
  Rijndael256& operator=(const Rijndael256&) = default;

 private:
  static constexpr std::size_t WORDS = 8 * (ROUNDS + 1);
  std::array<uint32_t, WORDS> encryptKeys{};
  std::array<uint32_t, WORDS> decryptKeys{};
};

}  // namespace platform
