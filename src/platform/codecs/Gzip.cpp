#include "platform/codecs/Gzip.h"

#include <libdeflate.h>
#include <zlib.h>

#include <limits>
#include <memory>

#include "platform/codecs/Base64.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr std::size_t CHUNK = 64 * 1024;
// The fastest level: on a late game's show list it is five times quicker than zlib's default and
// the text only about a quarter longer; the higher levels cost far more time than they save space.
constexpr int COMPRESSION_LEVEL = 1;
constexpr std::size_t GZIP_TRAILER = 8;
// Deflate never expands a byte of input into more than about 1,032 bytes of output.
constexpr std::size_t MAX_DEFLATE_RATIO = 1032;
// The largest compression scratch buffer a thread keeps between calls.
constexpr std::size_t MAX_KEPT_SCRATCH = 4u << 20;

// One compressor and one decompressor per thread, made on first use (each holds large tables).
libdeflate_compressor* Compressor() {
  thread_local const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(COMPRESSION_LEVEL), &libdeflate_free_compressor);
  return compressor.get();
}

libdeflate_decompressor* Decompressor() {
  thread_local const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
      libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
  return decompressor.get();
}

// The usual case in one call: a single member whose trailer's size is within the cap. True when
// it decoded exactly; anything else (several members, a damaged or cut stream) is left to the
// streaming path, which has the last word.
template <class Out>
bool InflateWhole(std::span<const uint8_t> data, std::size_t maxOutput, Out& out) {
  if (data.size() < GZIP_TRAILER) return false;
  const uint8_t* size = data.data() + data.size() - 4;
  const std::size_t expected = static_cast<std::size_t>(size[0]) | static_cast<std::size_t>(size[1]) << 8 |
                               static_cast<std::size_t>(size[2]) << 16 | static_cast<std::size_t>(size[3]) << 24;
  libdeflate_decompressor* decompressor = Decompressor();
  // The stated size is allocated at once, so it is believed only up to what deflate can make of
  // this much input: a short stream lying about its size never costs a large allocation.
  if (expected > maxOutput || expected / MAX_DEFLATE_RATIO > data.size() || !decompressor) return false;
  out.resize(expected);
  std::size_t used = 0;
  std::size_t produced = 0;
  const libdeflate_result rc =
      libdeflate_gzip_decompress_ex(decompressor, data.data(), data.size(), out.data(), out.size(), &used, &produced);
  if (rc == LIBDEFLATE_SUCCESS && used == data.size() && produced == expected) return true;
  out.clear();
  return false;
}

// Owns a zlib stream so that it is ended (by End, once started) on every path.
template <int (*End)(z_streamp)>
class ZlibStream {
 public:
  ZlibStream() = default;
  ~ZlibStream() {
    if (ok) End(&stream);
  }
  ZlibStream(const ZlibStream&) = delete;
  ZlibStream& operator=(const ZlibStream&) = delete;
  z_stream stream{};
  bool ok = false;
};

class Inflater : public ZlibStream<inflateEnd> {
 public:
  Inflater() { ok = inflateInit2(&stream, GZIP_WINDOW_BITS) == Z_OK; }
};

// Offers zlib the next piece of input (at most what a uInt counts) and the whole chunk for its
// output; gives the size offered.
uInt Offer(z_stream& z, std::size_t remaining, uint8_t (&chunk)[CHUNK]) {
  const uInt feed = static_cast<uInt>(std::min<std::size_t>(remaining, std::numeric_limits<uInt>::max()));
  z.avail_in = feed;
  z.next_out = chunk;
  z.avail_out = sizeof chunk;
  return feed;
}

template <class Out>
bool InflateInto(std::span<const uint8_t> data, std::size_t maxOutput, Out& out) {
  if (data.empty()) return true;
  if (InflateWhole(data, maxOutput, out)) return true;
  Inflater inflater;
  if (!inflater.ok) {
    LogError("zlib inflate could not start");
    return false;
  }
  z_stream& z = inflater.stream;
  z.next_in = const_cast<Bytef*>(data.data());
  std::size_t remaining = data.size();
  uint8_t chunk[CHUNK];
  for (;;) {
    const uInt feed = Offer(z, remaining, chunk);
    const int rc = inflate(&z, Z_NO_FLUSH);
    remaining -= feed - z.avail_in;
    const std::size_t produced = sizeof chunk - z.avail_out;
    if (out.size() + produced > maxOutput) return false;
    out.insert(out.end(), chunk, chunk + produced);
    if (rc == Z_STREAM_END) {
      if (remaining == 0) return true;
      // Another member may follow; anything else after a member is not gzip data.
      if (inflateReset(&z) != Z_OK) return false;
      continue;
    }
    // No progress with fresh output room means the stream was cut short.
    if (rc == Z_BUF_ERROR && produced == 0) return false;
    if (rc != Z_OK && rc != Z_BUF_ERROR) return false;
  }
}

}  // namespace

std::vector<uint8_t> Gzip::Compress(std::span<const uint8_t> data) {
  libdeflate_compressor* compressor = Compressor();
  if (!compressor) {
    LogError("gzip compressor could not start");
    return {};
  }
  // The worst case is a little over the input, the usual result a small part of it: the stream is
  // written into a scratch buffer the thread keeps (a fresh one of that size costs more in page
  // faults and clearing than the compression), and only the result is copied out.
  thread_local std::vector<uint8_t> scratch;
  const std::size_t bound = libdeflate_gzip_compress_bound(compressor, data.size());
  std::vector<uint8_t> oneOff;
  std::vector<uint8_t>& buffer = bound <= MAX_KEPT_SCRATCH ? scratch : oneOff;
  if (buffer.size() < bound) buffer.resize(bound);
  const std::size_t size = libdeflate_gzip_compress(compressor, data.data(), data.size(), buffer.data(), bound);
  if (size == 0) {
    LogError("gzip compression of {} bytes failed", data.size());
    return {};
  }
  return std::vector<uint8_t>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
}

std::vector<uint8_t> Gzip::Compress(std::string_view data) {
  return Compress(std::span(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

std::optional<std::vector<uint8_t>> Gzip::Decompress(std::span<const uint8_t> data, std::size_t maxOutput) {
  std::vector<uint8_t> out;
  if (!InflateInto(data, maxOutput, out)) return std::nullopt;
  return out;
}

std::optional<std::string> Gzip::DecompressToString(std::span<const uint8_t> data, std::size_t maxOutput) {
  std::string out;
  if (!InflateInto(data, maxOutput, out)) return std::nullopt;
  return out;
}

std::string Gzip::CompressToBase64(std::string_view text) { return Base64::Encode(Compress(text)); }

std::optional<std::string> Gzip::DecompressFromBase64(std::string_view text, std::size_t maxOutput) {
  auto bytes = Base64::Decode(text);
  if (!bytes) return std::nullopt;
  return DecompressToString(*bytes, maxOutput);
}

}  // namespace platform
