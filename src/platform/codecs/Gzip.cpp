#include "platform/codecs/Gzip.h"

#include <zlib.h>

#include <limits>

#include "platform/codecs/Base64.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr std::size_t CHUNK = 64 * 1024;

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

class Deflater : public ZlibStream<deflateEnd> {
 public:
  Deflater() {
    ok = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
  }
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
  Deflater deflater;
  if (!deflater.ok) {
    LogError("zlib deflate could not start");
    return {};
  }
  z_stream& z = deflater.stream;
  std::vector<uint8_t> out;
  out.reserve(deflateBound(&z, static_cast<uLong>(std::min<std::size_t>(data.size(), std::numeric_limits<uLong>::max()))));
  z.next_in = const_cast<Bytef*>(data.data());
  std::size_t remaining = data.size();
  uint8_t chunk[CHUNK];
  for (;;) {
    const uInt feed = Offer(z, remaining, chunk);
    const int flush = remaining == feed ? Z_FINISH : Z_NO_FLUSH;
    const int rc = deflate(&z, flush);
    remaining -= feed - z.avail_in;
    out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
    if (rc == Z_STREAM_END) return out;
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      LogError("zlib deflate failed ({})", rc);
      return {};
    }
  }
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
