// Throughput of the value encodings per megabyte of input: the string cipher (raw CBC and the
// whole text path with Base64), the compressed-string form, and the binary object encoding of
// a list of records.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "platform/codecs/BinaryEncoding.h"
#include "platform/codecs/Rijndael256.h"
#include "platform/system/Settings.h"

namespace {

// Times each encoder and its decoder on inputs of about a megabyte, all built before the timed
// loop so that only the codec call is measured. The text cases share SampleText, and the object
// cases share SampleShows, whose records write and read themselves through the binary writer and
// reader. The text cipher cases must call UseBenchCipherPair before their first Helper call, while
// the raw ones hand key and IV straight to the cipher. Rates count the plain input, not the
// encoded output, so the two directions compare directly.
constexpr std::size_t MEGABYTE = 1u << 20;

// The static initializer runs once per process, so either text cipher case can call this first or
// run alone under a filter. Both overrides come before the reload, which would otherwise pick up
// the earlier settings.
void UseBenchCipherPair() {
  static const bool done = [] {
    platform::Settings::Override("cipher.key", "AQgPFh0kKzI5QEdOVVxjanF4f4aNlJuiqbC3vsXM09o=");
    platform::Settings::Override("cipher.iv", "//z59vPw7ern5OHe29jV0s/MycbDwL26t7SxrquopaI=");
    tuvex::Helper::ReloadCipherSettings();
    return true;
  }();
  (void)done;
}

// Text like the saved JSON: repetitive field names, varied numbers.
std::string SampleText(std::size_t size) {
  std::string out;
  // The loop stops only after a whole record has passed the target. At a megabyte a record is at
  // most 48 characters, so 64 spare bytes cover the overshoot without a reallocation.
  out.reserve(size + 64);
  for (int i = 0; out.size() < size; ++i) {
    // The multiplier scatters the ids: i = 1 gives 7919, and i = 13 gives 102947 % 100003 = 2944.
    // At a megabyte i stays under 30,000, so the product fits an int.
    out.append("{\"id\":").append(std::to_string(i * 7919 % 100003));
    out.append(",\"name\":\"Show ").append(std::to_string(i));
    out.append("\",\"rating\":0.").append(std::to_string(i % 97)).append("},");
  }
  // Trims the overshoot so that the length is exactly the byte count the rates assume. The last
  // record may be cut midway, so the text is input for byte codecs, not for a JSON parser.
  out.resize(size);
  return out;
}

// Write and Read must handle the fields in the same order: id, name, rating, segments. A field
// added to one has to be added to the other at the same place.
struct BenchShow {
  static constexpr std::string_view RECORD_NAME = "BenchShow";
  int32_t id = 0;
  std::string name;
  float rating = 0;
  std::vector<int32_t> segments;
  void Write(platform::BinaryWriter& w) const { w.Write(id), w.Write(name), w.Write(rating), w.Write(segments); }
  static std::optional<BenchShow> Read(platform::BinaryReader& r) {
    BenchShow s;
    s.id = r.Read<int32_t>();
    s.name = r.Read<std::string>();
    s.rating = r.Read<float>();
    s.segments = r.Read<std::vector<int32_t>>();
    return s;
  }
};

struct BenchShowList {
  static constexpr std::string_view RECORD_NAME = "BenchShowList";
  std::vector<BenchShow> shows;
  void Write(platform::BinaryWriter& w) const { w.Write(shows); }
  static std::optional<BenchShowList> Read(platform::BinaryReader& r) {
    return BenchShowList{r.Read<std::vector<BenchShow>>()};
  }
};

// About a megabyte once encoded.
BenchShowList SampleShows() {
  BenchShowList list;
  // The size test encodes the whole list, so it runs once per thousand records rather than once
  // per record. Both loops advance i, so the ids run 0 to 999, then 1001 to 2000, skipping one
  // between batches.
  for (int i = 0; platform::SerializeToBytes(list).size() < MEGABYTE; ++i) {
    for (int k = 0; k < 1000; ++k, ++i) {
      BenchShow show;
      show.id = i;
      show.name = std::string("Show ").append(std::to_string(i));
      show.rating = 0.01f * static_cast<float>(i % 100);
      show.segments.assign(8, i);
      list.shows.push_back(std::move(show));
    }
  }
  return list;
}

void CipherEncryptRaw(benchmark::State& state) {
  const std::vector<uint8_t> key(32, 3), iv(32, 5), plain(MEGABYTE, 'a');
  // Built outside the loop, so the cost of setting up the cipher with its key stays out of the
  // measurement.
  platform::Rijndael256 cipher(std::span<const uint8_t, 32>(key.data(), 32));
  for (auto _ : state) benchmark::DoNotOptimize(cipher.EncryptCbc(std::span<const uint8_t, 32>(iv.data(), 32), plain));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MEGABYTE));
}
BENCHMARK(CipherEncryptRaw)->Unit(benchmark::kMillisecond);

void CipherDecryptRaw(benchmark::State& state) {
  const std::vector<uint8_t> key(32, 3), iv(32, 5), plain(MEGABYTE, 'a');
  platform::Rijndael256 cipher(std::span<const uint8_t, 32>(key.data(), 32));
  // Decryption gets the same key and IV as this call, and the rate below still counts the megabyte
  // of plain text.
  const auto encrypted = cipher.EncryptCbc(std::span<const uint8_t, 32>(iv.data(), 32), plain);
  for (auto _ : state)
    benchmark::DoNotOptimize(cipher.DecryptCbc(std::span<const uint8_t, 32>(iv.data(), 32), encrypted));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MEGABYTE));
}
BENCHMARK(CipherDecryptRaw)->Unit(benchmark::kMillisecond);

void CipherEncryptText(benchmark::State& state) {
  UseBenchCipherPair();
  const std::string text = SampleText(MEGABYTE);
  for (auto _ : state) benchmark::DoNotOptimize(tuvex::Helper::Encrypt(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MEGABYTE));
}
BENCHMARK(CipherEncryptText)->Unit(benchmark::kMillisecond);

void CipherDecryptText(benchmark::State& state) {
  UseBenchCipherPair();
  const std::string encrypted = tuvex::Helper::Encrypt(SampleText(MEGABYTE));
  for (auto _ : state) benchmark::DoNotOptimize(tuvex::Helper::TryDecrypt(encrypted));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MEGABYTE));
}
BENCHMARK(CipherDecryptText)->Unit(benchmark::kMillisecond);

void Compress(benchmark::State& state) {
  const std::string text = SampleText(MEGABYTE);
  for (auto _ : state) benchmark::DoNotOptimize(tuvex::StringZipExtensions::Compress(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MEGABYTE));
}
BENCHMARK(Compress)->Unit(benchmark::kMillisecond);

// Measured per megabyte of decompressed text, the unit the cap and the callers think in.
void Decompress(benchmark::State& state) {
  const std::string packed = tuvex::StringZipExtensions::Compress(SampleText(MEGABYTE));
  for (auto _ : state) benchmark::DoNotOptimize(tuvex::StringZipExtensions::TryDecompressToString(packed));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MEGABYTE));
}
BENCHMARK(Decompress)->Unit(benchmark::kMillisecond);

void Serialize(benchmark::State& state) {
  const BenchShowList shows = SampleShows();
  // The rate is based on the binary size, not on the length of the string that Helper::Serialize
  // returns. Deserialize uses the same base, so the two figures can be set side by side.
  const auto size = static_cast<int64_t>(platform::SerializeToBytes(shows).size());
  for (auto _ : state) benchmark::DoNotOptimize(tuvex::Helper::Serialize(shows));
  state.SetBytesProcessed(state.iterations() * size);
  state.counters["records"] = static_cast<double>(shows.shows.size());
}
BENCHMARK(Serialize)->Unit(benchmark::kMillisecond);

void Deserialize(benchmark::State& state) {
  const BenchShowList shows = SampleShows();
  const auto size = static_cast<int64_t>(platform::SerializeToBytes(shows).size());
  const std::string text = tuvex::Helper::Serialize(shows);
  for (auto _ : state) benchmark::DoNotOptimize(tuvex::Helper::Deserialize<BenchShowList>(text));
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(Deserialize)->Unit(benchmark::kMillisecond);

}  // namespace
