// gzip round trips, the framing rules (whole members only) and the output cap against a small
// gzip bomb made here.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "platform/codecs/Base64.h"
#include "platform/codecs/Gzip.h"
#include "platform/core/Random.h"

namespace {

using namespace platform;
using Bytes = std::vector<uint8_t>;

// Draws its bytes afresh at every call, so a test keeps the result in a variable and compares
// against that, not against a second call.
Bytes RandomText(std::size_t n) {
  // Few distinct letters, so that deflate has something to find but output is not trivial.
  Bytes out(n);
  for (auto& b : out) b = static_cast<uint8_t>('a' + platform::RandomInt(0, 6));
  return out;
}

TEST(CodecsGzip, RoundTripsAcrossChunkSizes) {
  // The sizes 65535, 65536 and 65537 stand just below, on and just above 64 KiB; 300000 is four
  // such stretches and 37856 bytes more.
  for (std::size_t n : {0u, 1u, 100u, 65535u, 65536u, 65537u, 300000u}) {
    const Bytes data = RandomText(n);
    const Bytes packed = Gzip::Compress(data);
    // A member has at least a ten-byte header and an eight-byte trailer. The check is an ASSERT
    // because the next lines index into the header.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(packed[2], 8);  // deflate
    // Comparing optionals covers refusal as well: a nullopt equals no data, not even the empty
    // data of n = 0.
    EXPECT_EQ(Gzip::Decompress(packed), std::optional(data)) << n;
  }
}

TEST(CodecsGzip, EmptyInputGivesAValidEmptyStream) {
  const Bytes packed = Gzip::Compress(Bytes{});
  // An independent reader (zlib's own one-shot gzip decoding) must accept it as well.
  Bytes out(16);
  // Zeroing the struct gives zlib null allocator hooks, which select its default allocator.
  z_stream z{};
  // 31 is a window of 15 bits plus 16, which tells zlib to expect the gzip wrapper and not its
  // own.
  ASSERT_EQ(inflateInit2(&z, 31), Z_OK);
  z.next_in = const_cast<Bytef*>(packed.data());
  z.avail_in = static_cast<uInt>(packed.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  // Z_STREAM_END comes only after zlib has checked the trailer's checksum and size.
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  EXPECT_EQ(z.total_out, 0u);
  inflateEnd(&z);
  EXPECT_EQ(Gzip::Decompress(packed), std::optional(Bytes{}));
  // No bytes at all count as empty data and not as a broken stream, which is why the truncation
  // test starts its cuts at 1.
  EXPECT_EQ(Gzip::Decompress(Bytes{}), std::optional(Bytes{}));
}

// zlib's own gzip decoding of a whole stream: what a standard gunzip reads.
std::optional<Bytes> ZlibInflate(const Bytes& packed, std::size_t expectedSize) {
  // The spare byte lets a stream that is one byte too long show up as a wrong size, and keeps the
  // buffer non-empty when expectedSize is 0.
  Bytes out(expectedSize + 1);
  z_stream z{};
  if (inflateInit2(&z, 31) != Z_OK) return std::nullopt;
  z.next_in = const_cast<Bytef*>(packed.data());
  z.avail_in = static_cast<uInt>(packed.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = inflate(&z, Z_FINISH);
  out.resize(z.total_out);
  // Runs before the result code is looked at, so that zlib's state is released on failure too.
  inflateEnd(&z);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

// zlib's gzip writing at a level, as saves made before the change of compressor were written.
Bytes ZlibCompress(const Bytes& data, int level) {
  // compressBound allows for zlib's own wrapper of 6 bytes; gzip's takes 18, and the extra 32
  // covers the difference. A single deflate call can finish only if everything fits.
  Bytes out(compressBound(static_cast<uLong>(data.size())) + 32);
  z_stream z{};
  // An EXPECT, since ASSERT macros cannot be used in a function that returns a value.
  EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY), Z_OK);
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

TEST(CodecsGzip, StreamsWrittenHereAndByZlibReadBothWays) {
  for (std::size_t n : {1u, 5000u, 300000u}) {
    SCOPED_TRACE(n);
    const Bytes data = RandomText(n);
    EXPECT_EQ(ZlibInflate(Gzip::Compress(data), n), std::optional(data));
    // The fastest level, zlib's default and the densest one pack the same data differently; all
    // three must read back alike.
    for (int level : {1, Z_DEFAULT_COMPRESSION, 9})
      EXPECT_EQ(Gzip::Decompress(ZlibCompress(data, level)), std::optional(data));
  }
}

TEST(CodecsGzip, RefusesAStreamWhoseTrailerMisstatesItsSizeOrChecksum) {
  const Bytes data = RandomText(2000);
  const Bytes packed = Gzip::Compress(data);
  struct Case {
    const char* label;
    std::size_t offsetFromEnd;  // the trailer byte changed: 1-4 the size, 5-8 the CRC
    uint8_t delta;
  };
  // Trailer numbers are little-endian. 2000 is 0x07D0, so adding 1 at offset 4 claims 2001 bytes,
  // while 0x80 at offset 1 adds 2^31 to the claim.
  for (const Case c : {Case{"size one more", 4, 1}, Case{"size far beyond the cap", 1, 0x80}, Case{"checksum", 8, 1}}) {
    SCOPED_TRACE(c.label);
    Bytes bad = packed;
    // The sum is an int; the cast wraps 255 + 1 to 0, which still differs from the original byte.
    bad[bad.size() - c.offsetFromEnd] = static_cast<uint8_t>(bad[bad.size() - c.offsetFromEnd] + c.delta);
    EXPECT_EQ(Gzip::Decompress(bad), std::nullopt);
  }
}

TEST(CodecsGzip, JoinsConcatenatedMembers) {
  Bytes a = Gzip::Compress(std::string_view("first,"));
  const Bytes b = Gzip::Compress(std::string_view("second"));
  a.insert(a.end(), b.begin(), b.end());
  EXPECT_EQ(Gzip::DecompressToString(a), std::optional<std::string>("first,second"));
}

TEST(CodecsGzip, RefusesBrokenStreams) {
  const Bytes good = Gzip::Compress(RandomText(5000));
  // With a step of 7, the cuts reach header and data, and exactly one of them leaves out between
  // one and seven bytes of the trailer.
  for (std::size_t cut = 1; cut < good.size(); cut += 7) {
    EXPECT_FALSE(Gzip::Decompress(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut))))
        << "cut at " << cut;
  }
  Bytes trailing = good;
  // Bytes after a member are accepted only if they form another member, as in the joining test.
  trailing.push_back('x');
  EXPECT_FALSE(Gzip::Decompress(trailing));
  Bytes badCrc = good;
  // The sixth byte from the end belongs to the checksum, and flipping a bit is sure to change it.
  badCrc[badCrc.size() - 6] ^= 1;
  EXPECT_FALSE(Gzip::Decompress(badCrc));
  Bytes badMagic = good;
  badMagic[0] = 0;
  EXPECT_FALSE(Gzip::Decompress(badMagic));
  EXPECT_FALSE(Gzip::Decompress(Bytes{'n', 'o', 't', ' ', 'g', 'z', 'i', 'p'}));
}

TEST(CodecsGzip, RefusesOutputBeyondTheCap) {
  // 33 MiB of zeros packs into some 33 KiB: a bomb against the 32 MiB cap.
  const Bytes bomb = Gzip::Compress(Bytes(Gzip::MAX_OUTPUT + (1u << 20), 0));
  // Shows that the input itself is small, so the refusal below is due to the size of the output.
  ASSERT_LT(bomb.size(), 100000u);
  EXPECT_FALSE(Gzip::Decompress(bomb));

  const Bytes exact = Gzip::Compress(Bytes(100000, 'z'));
  // The cap is inclusive: 100000 bytes pass a cap of 100000 and fail one of 99999.
  EXPECT_TRUE(Gzip::Decompress(exact, 100000));
  EXPECT_FALSE(Gzip::Decompress(exact, 99999));
}

TEST(CodecsGzip, Base64HelperCarriesUtf8) {
  // The text mixes characters of one, two, three and four bytes in UTF-8.
  const std::string text = "Ünïcødé 日本 🎉";
  const std::string packed = Gzip::CompressToBase64(text);
  EXPECT_TRUE(platform::Base64::Decode(packed).has_value());
  EXPECT_EQ(Gzip::DecompressFromBase64(packed), std::optional(text));
  // The first text is not Base64 at all; the second decodes well, but to bytes that are no gzip
  // stream. Both give nullopt.
  EXPECT_FALSE(Gzip::DecompressFromBase64("%%%%"));
  EXPECT_FALSE(Gzip::DecompressFromBase64(platform::Base64::Encode(std::string_view("plain"))));
}

}  // namespace
