/*
 * Builds the cipher's lookup tables at compile time, expands a key into two schedules and runs
 * blocks through one shared round routine. The constructor fills both schedules, and the block
 * methods only read them, pairing each with its own tables and row shifts. The CBC methods work on
 * top, XORing each block with the cipher block before it (the iv for the first) and adding or
 * checking the padding.
 */
#include "platform/codecs/Rijndael256.h"

#include <cstring>

namespace platform {

namespace {

// The tables are computed at compile time from the field arithmetic rather than typed in, so a
// mistyped constant cannot hide in them.
constexpr uint8_t XTime(uint8_t a) { return static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0)); }

// Multiplies in GF(2^8): each set bit of b adds, by XOR, a times that power of two, so Mul(s, 3)
// is s ^ XTime(s).
constexpr uint8_t Mul(uint8_t a, uint8_t b) {
  uint8_t r = 0;
  while (b) {
    if (b & 1) r ^= a;
    a = XTime(a);
    b >>= 1;
  }
  return r;
}

// n must be 1 to 31, since 0 would shift right by the full 32 bits; MakeTables therefore handles k
// == 0 apart.
constexpr uint32_t Rotl(uint32_t w, int n) { return (w << n) | (w >> (32 - n)); }

// Row 0 of a column sits in the lowest byte whatever the host's byte order; the shifts in Store,
// SubWord and TransformBlock rely on it.
constexpr uint32_t Pack(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  return uint32_t(b0) | (uint32_t(b1) << 8) | (uint32_t(b2) << 16) | (uint32_t(b3) << 24);
}

struct Tables {
  std::array<uint8_t, 256> sbox{};
  std::array<uint8_t, 256> inverseSbox{};
  std::array<std::array<uint32_t, 256>, 4> encrypt{};
  std::array<std::array<uint32_t, 256>, 4> decrypt{};
  std::array<uint8_t, 16> rcon{};
};

constexpr Tables MakeTables() {
  Tables t;
  // Powers of the generator 3 give every non-zero element; its log table gives the inverses.
  std::array<uint8_t, 256> exp{};
  std::array<uint8_t, 256> log{};
  uint8_t p = 1;
  for (int i = 0; i < 255; ++i) {
    exp[i] = p;
    log[p] = static_cast<uint8_t>(i);
    p = static_cast<uint8_t>(p ^ XTime(p));
  }
  for (int x = 0; x < 256; ++x) {
    // The inverse of 3^n is 3^(255 - n). The remainder matters for x = 1, whose log is 0: index
    // 255 was never filled, while index 0 holds 1.
    uint8_t inv = x == 0 ? 0 : exp[(255 - log[x]) % 255];
    uint8_t s = inv;
    for (int k = 1; k <= 4; ++k) s ^= static_cast<uint8_t>((inv << k) | (inv >> (8 - k)));
    s ^= 0x63;
    t.sbox[x] = s;
    t.inverseSbox[s] = static_cast<uint8_t>(x);
  }
  // A second pass, because inverseSbox is complete only once every x has been substituted.
  for (int x = 0; x < 256; ++x) {
    uint8_t s = t.sbox[x];
    // Substitution and column mixing in one word: what a byte in row 0 adds to its column. For x =
    // 0, s is 0x63 and e is 0xa56363c6.
    uint32_t e = Pack(Mul(s, 2), s, s, Mul(s, 3));
    uint8_t v = t.inverseSbox[x];
    uint32_t d = Pack(Mul(v, 14), Mul(v, 9), Mul(v, 13), Mul(v, 11));
    for (int k = 0; k < 4; ++k) {
      // A byte in row k adds the same four products moved k rows down, which is a rotation by 8 *
      // k bits.
      t.encrypt[k][x] = k == 0 ? e : Rotl(e, 8 * k);
      t.decrypt[k][x] = k == 0 ? d : Rotl(d, 8 * k);
    }
  }
  uint8_t r = 1;
  for (int i = 1; i < 16; ++i) {
    t.rcon[i] = r;
    r = XTime(r);
  }
  return t;
}

constexpr Tables TABLES = MakeTables();

inline uint32_t Load(const uint8_t* p) { return Pack(p[0], p[1], p[2], p[3]); }

inline void Store(uint8_t* p, uint32_t w) {
  p[0] = static_cast<uint8_t>(w);
  p[1] = static_cast<uint8_t>(w >> 8);
  p[2] = static_cast<uint8_t>(w >> 16);
  p[3] = static_cast<uint8_t>(w >> 24);
}

inline uint32_t SubWord(uint32_t w) {
  const auto& s = TABLES.sbox;
  return Pack(s[w & 0xff], s[(w >> 8) & 0xff], s[(w >> 16) & 0xff], s[w >> 24]);
}

// The decrypt tables undo the S-box before they mix, so passing each byte through sbox first
// cancels that and leaves only the inverse mixing.
inline uint32_t InverseMixColumn(uint32_t w) {
  const auto& d = TABLES.decrypt;
  const auto& s = TABLES.sbox;
  return d[0][s[w & 0xff]] ^ d[1][s[(w >> 8) & 0xff]] ^ d[2][s[(w >> 16) & 0xff]] ^ d[3][s[w >> 24]];
}

// With eight columns the rows shift by 1, 3 and 4 columns (not 1, 2, 3 as in AES).
constexpr int SHIFT1 = 1, SHIFT2 = 3, SHIFT3 = 4;

using RoundTables = std::array<std::array<uint32_t, 256>, 4>;

// One block through every round. Encryption and decryption differ only in their tables, their
// round keys and the way the rows shift (Shift1..3 columns on, in eight), so both come here.
template <int Shift1, int Shift2, int Shift3>
void TransformBlock(const RoundTables& table, const std::array<uint8_t, 256>& box, const uint32_t* rk,
                    const uint8_t* in, uint8_t* out) {
  uint32_t s[8];
  uint32_t t[8];
  // The whole input is read before any output is written, which is what lets in and out be the
  // same buffer.
  for (int j = 0; j < 8; ++j) s[j] = Load(in + 4 * j) ^ rk[j];
  for (int round = 1; round < Rijndael256::ROUNDS; ++round) {
    rk += 8;
#pragma GCC unroll 8
    // Each new column takes bytes from four old ones, so results go to t until all eight are done.
    // The & 7 wraps round the block: with a shift of 4, column 6 reads column 2.
    for (int j = 0; j < 8; ++j) {
      t[j] = table[0][s[j] & 0xff] ^ table[1][(s[(j + Shift1) & 7] >> 8) & 0xff] ^
             table[2][(s[(j + Shift2) & 7] >> 16) & 0xff] ^ table[3][s[(j + Shift3) & 7] >> 24] ^ rk[j];
    }
    std::memcpy(s, t, sizeof s);
  }
  // The last round has no column mixing, so it uses the plain box instead of the tables.
  rk += 8;
  for (int j = 0; j < 8; ++j) {
    uint32_t w = Pack(box[s[j] & 0xff], box[(s[(j + Shift1) & 7] >> 8) & 0xff], box[(s[(j + Shift2) & 7] >> 16) & 0xff],
                      box[s[(j + Shift3) & 7] >> 24]);
    Store(out + 4 * j, w ^ rk[j]);
  }
}

}  // namespace

Rijndael256::Rijndael256(std::span<const uint8_t, KEY_SIZE> key) {
  constexpr int nk = 8;
  for (int i = 0; i < nk; ++i) encryptKeys[i] = Load(key.data() + 4 * i);
  for (std::size_t i = nk; i < WORDS; ++i) {
    uint32_t temp = encryptKeys[i - 1];
    if (i % nk == 0) {
      // With row 0 in the low byte, this rotation moves each byte up one row and row 0 to row 3.
      // The index into rcon reaches 14 at i = 112, within its 16 entries.
      temp = SubWord((temp >> 8) | (temp << 24)) ^ TABLES.rcon[i / nk];
    } else if (i % nk == 4) {
      temp = SubWord(temp);
    }
    encryptKeys[i] = encryptKeys[i - nk] ^ temp;
  }
  // Decryption takes the round keys in reverse. The inner ones also go through the inverse mixing,
  // so that TransformBlock can add them after its table lookups, as in encryption; the first and
  // last have no mixing beside them and stay as they are.
  for (int round = 0; round <= ROUNDS; ++round) {
    for (int j = 0; j < 8; ++j) {
      uint32_t w = encryptKeys[8 * (ROUNDS - round) + j];
      bool inner = round > 0 && round < ROUNDS;
      decryptKeys[8 * round + j] = inner ? InverseMixColumn(w) : w;
    }
  }
}

Rijndael256::~Rijndael256() {
  // Through volatile the zeros must really be written; plain stores to an object about to end
  // could be dropped.
  volatile uint32_t* e = encryptKeys.data();
  volatile uint32_t* d = decryptKeys.data();
  for (std::size_t i = 0; i < WORDS; ++i) {
    e[i] = 0;
    d[i] = 0;
  }
}

void Rijndael256::EncryptBlock(const uint8_t* in, uint8_t* out) const {
  TransformBlock<SHIFT1, SHIFT2, SHIFT3>(TABLES.encrypt, TABLES.sbox, encryptKeys.data(), in, out);
}

void Rijndael256::DecryptBlock(const uint8_t* in, uint8_t* out) const {
  // The inverse shifts the rows back: by 8 - shift columns on.
  TransformBlock<8 - SHIFT1, 8 - SHIFT2, 8 - SHIFT3>(TABLES.decrypt, TABLES.inverseSbox, decryptKeys.data(), in, out);
}

std::vector<uint8_t> Rijndael256::EncryptCbc(std::span<const uint8_t, BLOCK_SIZE> iv,
                                             std::span<const uint8_t> plain) const {
  // The padding is 1 to 32 bytes: 5 bytes of input get 27, and 32 bytes get a full block of 32.
  const std::size_t pad = BLOCK_SIZE - plain.size() % BLOCK_SIZE;
  std::vector<uint8_t> out(plain.size() + pad);
  // An empty span may hold a null pointer, which memcpy does not accept even for zero bytes.
  if (!plain.empty()) std::memcpy(out.data(), plain.data(), plain.size());
  std::memset(out.data() + plain.size(), static_cast<int>(pad), pad);
  const uint8_t* chain = iv.data();
  for (std::size_t off = 0; off < out.size(); off += BLOCK_SIZE) {
    uint8_t* block = out.data() + off;
    for (std::size_t i = 0; i < BLOCK_SIZE; ++i) block[i] ^= chain[i];
    EncryptBlock(block, block);
    // chain now points into out, which therefore must not be resized inside this loop.
    chain = block;
  }
  return out;
}

std::optional<std::vector<uint8_t>> Rijndael256::DecryptCbc(std::span<const uint8_t, BLOCK_SIZE> iv,
                                                            std::span<const uint8_t> cipher) const {
  if (cipher.empty() || cipher.size() % BLOCK_SIZE != 0) return std::nullopt;
  std::vector<uint8_t> out(cipher.size());
  const uint8_t* chain = iv.data();
  for (std::size_t off = 0; off < cipher.size(); off += BLOCK_SIZE) {
    uint8_t* block = out.data() + off;
    DecryptBlock(cipher.data() + off, block);
    for (std::size_t i = 0; i < BLOCK_SIZE; ++i) block[i] ^= chain[i];
    // The next block needs this one's cipher bytes; out already holds its plain text.
    chain = cipher.data() + off;
  }
  // The padding is checked without an early exit so that a wrong byte's position is not timed.
  const uint8_t pad = out.back();
  unsigned bad = (pad == 0) | (pad > BLOCK_SIZE);
  // An out-of-range pad checks one byte only: a pad of 200 on a 32-byte output would index before
  // its start.
  const std::size_t checked = bad ? 1 : pad;
  for (std::size_t i = 0; i < checked; ++i) bad |= out[out.size() - 1 - i] ^ pad;
  if (bad) return std::nullopt;
  // A full block of padding on a single block leaves an empty vector, which is a valid result and
  // distinct from nullopt.
  out.resize(out.size() - pad);
  return out;
}

}  // namespace platform
