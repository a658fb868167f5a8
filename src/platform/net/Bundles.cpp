/*
 * Turns a bundle request into a checked zip archive held in memory, and answers text lookups from
 * the archives held. RequestBundle starts a download or, when a cached file exists, queues a check
 * of it for a later pump; a cached file that fails is deleted and downloaded again. Both routes
 * pass through ReadBundleFile and install the entries before the request completes, so a
 * completion callback can already use LoadText. The loaded bundles and the temp files in flight
 * sit in one static State.
 */
#include "platform/net/Bundles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include <openssl/evp.h>
#include <zip.h>

#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/system/Paths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::string name;
  std::string data;
};

struct LoadedBundle {
  std::string name;
  std::string version;
  std::vector<Entry> entries;
};

// True for an empty text as well, so callers test for empty themselves.
bool IsHex(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return AsciiText::HexDigitValue(c) >= 0; });
}

// A bundle name becomes a folder name, so it is held to a plain word.
bool IsSafeName(std::string_view name) {
  // Refusing a leading dot rules out "." and ".."; as the test below lets no slash through, the
  // name stays a single folder.
  if (name.empty() || name.size() > 64 || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return alnum || c == '_' || c == '-' || c == '.';
  });
}

// Lower-casing gives one cache file per version: AB12 and ab12 both become ab12. Leading zeros are
// kept, so 0a and a are different versions.
std::optional<std::string> NormalVersion(std::string_view version) {
  if (version.empty() || version.size() > 32 || !IsHex(version)) return std::nullopt;
  return AsciiText::Lower(version);
}

std::string FileName(std::string_view entry) {
  const auto slash = entry.rfind('/');
  return std::string(slash == std::string_view::npos ? entry : entry.substr(slash + 1));
}

// Cuts at the last dot only: cards.en.txt gives cards.en, and a name whose only dot comes first
// stays whole.
std::string Stem(std::string_view file) {
  const auto dot = file.rfind('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

// Hashes in 64 KiB pieces, so memory use does not grow with the file. The hex digits must be
// lower-case, because ReadBundleFile compares them as text with the hash that RequestBundle
// lower-cased.
std::optional<std::string> FileSha256(const fs::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  bool ok = context && EVP_DigestInit_ex(context, EVP_sha256(), nullptr) == 1;
  std::vector<unsigned char> buffer(64 * 1024);
  while (ok) {
    const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file);
    if (read > 0) ok = EVP_DigestUpdate(context, buffer.data(), read) == 1;
    // A short read means the end of the file or a read error; only ferror tells them apart, and a
    // digest of half a file must not be returned.
    if (read < buffer.size()) {
      ok = ok && !std::ferror(file);
      break;
    }
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  ok = ok && EVP_DigestFinal_ex(context, digest, &length) == 1;
  EVP_MD_CTX_free(context);
  std::fclose(file);
  if (!ok) return std::nullopt;
  static constexpr char HEX[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += HEX[digest[i] >> 4];
    hex += HEX[digest[i] & 0x0F];
  }
  return hex;
}

bool IsSymlink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  // Unix zips keep the file mode in the upper 16 bits: 0xA1FF0000 shifted right is 0xA1FF, which
  // masked with S_IFMT is 0xA000, a symbolic link.
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Reads one entry fully, refusing more bytes than its header promised (a lying header is how
// a bomb gets past the declared-size caps).
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, std::size_t size, std::string& error) {
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) {
    error = fmt::format("entry {} cannot be opened: {}", index, Clip(zip_strerror(archive)));
    return std::nullopt;
  }
  std::string data(size, '\0');
  std::size_t filled = 0;
  while (filled < size) {
    const zip_int64_t got = zip_fread(file, data.data() + filled, size - filled);
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  char extra = 0;
  // Asks for one byte past the promised size. Only 0 is good: 1 means the entry is longer than
  // declared, and -1 is an error, such as a wrong checksum found at the end of the data.
  const zip_int64_t more = filled == size ? zip_fread(file, &extra, 1) : 0;
  const int closed = zip_fclose(file);
  if (filled != size || more != 0 || closed != 0) {
    error = fmt::format("entry {} is damaged or larger than its header says", index);
    return std::nullopt;
  }
  return data;
}

// Checks every cap and reads every entry; the archive is never unpacked to disk.
std::optional<std::vector<Entry>> ReadArchive(zip_t* archive, std::string& error) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  // Folder entries count towards this cap, although the loop skips them later.
  if (count < 0 || static_cast<std::size_t>(count) > Bundles::MAX_ENTRIES) {
    error = fmt::format("{} entries (at most {})", count, Bundles::MAX_ENTRIES);
    return std::nullopt;
  }
  std::vector<Entry> entries;
  std::size_t total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    const zip_uint64_t needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_ENCRYPTION_METHOD;
    if (zip_stat_index(archive, i, 0, &stat) != 0 || (stat.valid & needed) != needed) {
      error = fmt::format("entry {} unreadable", i);
      return std::nullopt;
    }
    const std::string_view name(stat.name);
    if (stat.encryption_method != ZIP_EM_NONE) {
      error = fmt::format("entry {} is encrypted", i);
      return std::nullopt;
    }
    if (IsSymlink(archive, i)) {
      error = fmt::format("entry {} is a symbolic link", i);
      return std::nullopt;
    }
    if (!name.empty() && name.back() == '/' && stat.size == 0) continue;  // a folder
    if (stat.size > Bundles::MAX_ENTRY_BYTES) {
      error = fmt::format("entry {} holds {} bytes (at most {})", i, stat.size, Bundles::MAX_ENTRY_BYTES);
      return std::nullopt;
    }
    // Each size was capped at 16 MiB just above, so the sum cannot overflow before the next test
    // stops it. Eight full entries reach 128 MiB exactly and still pass.
    total += static_cast<std::size_t>(stat.size);
    if (total > Bundles::MAX_TOTAL_BYTES) {
      error = fmt::format("entries hold over {} bytes", Bundles::MAX_TOTAL_BYTES);
      return std::nullopt;
    }
    // Whole-number division: 1,000,000 bytes packed into 10,000 pass, packed into 9,999 they are
    // refused. A packed size of 0 counts as 1, so the message below does not divide by zero.
    if (stat.size > Bundles::RATIO_FREE_BYTES &&
        stat.size / Bundles::MAX_RATIO > std::max<zip_uint64_t>(stat.comp_size, 1)) {
      error = fmt::format("entry {} compressed {}:1 (at most {}:1)", i,
                          stat.size / std::max<zip_uint64_t>(stat.comp_size, 1), Bundles::MAX_RATIO);
      return std::nullopt;
    }
    auto data = ReadEntry(archive, i, static_cast<std::size_t>(stat.size), error);
    if (!data) return std::nullopt;
    entries.push_back(Entry{std::string(name), std::move(*data)});
  }
  return entries;
}

// Goes from cheap to costly: file size, then hash if one is given, then the zip itself, so a file
// with the wrong hash is not parsed at all. On failure the reason is in error.
std::optional<std::vector<Entry>> ReadBundleFile(const fs::path& path, const std::string& expectedSha256,
                                                 std::string& error) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) {
    error = "bundle file unreadable";
    return std::nullopt;
  }
  if (size > Http::BUNDLE_CAP) {
    error = fmt::format("bundle file holds {} bytes (at most {})", size, Http::BUNDLE_CAP);
    return std::nullopt;
  }
  if (!expectedSha256.empty()) {
    const auto actual = FileSha256(path);
    if (!actual) {
      error = "bundle file could not be hashed";
      return std::nullopt;
    }
    if (*actual != expectedSha256) {
      error = "SHA-256 does not match";
      return std::nullopt;
    }
  }
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    // The message may belong to zipError, so it is copied into error before zip_error_fini frees
    // it.
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, code);
    error = fmt::format("not a usable zip: {}", Clip(zip_error_strerror(&zipError)));
    zip_error_fini(&zipError);
    return std::nullopt;
  }
  auto entries = ReadArchive(archive, error);
  zip_discard(archive);
  return entries;
}

// A file that is already gone is no error to fs::remove, so that case logs nothing.
void RemoveFile(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) LogWarning("could not delete {}: {}", path.filename().string(), ec.message());
}

}  // namespace

struct BundlesInternals {
  struct State {
    std::vector<LoadedBundle> loaded;
    // ClearOtherCachedVersions spares these paths, so each must leave the set when its download
    // ends or is cancelled.
    std::set<fs::path> downloading;  // temp files of downloads in flight
    unsigned long nextDownload = 0;
  };

  static State& Get() {
    static State state;
    return state;
  }

  // Keeps at most one bundle per name, whatever the version. A replaced bundle moves to the end of
  // the list, which matters because LoadText searches in list order. The erase must come before
  // name is moved away.
  static void Install(std::string name, std::string version, std::vector<Entry> entries) {
    auto& loaded = Get().loaded;
    std::erase_if(loaded, [&](const LoadedBundle& b) { return b.name == name; });
    loaded.push_back(LoadedBundle{std::move(name), std::move(version), std::move(entries)});
  }

  // Held by value, because the string views given to RequestBundle may be gone when the pump runs
  // the callbacks.
  struct Job {
    std::string url;
    std::string name;
    std::string version;
    std::string sha256;
    fs::path dir;
    fs::path path;
  };

  static void InstallChecked(const Job& job, std::vector<Entry> entries) {
    const std::size_t count = entries.size();
    Install(job.name, job.version, std::move(entries));
    Log("bundle {} version {} loaded ({} entries)", job.name, job.version, count);
  }

  static void UseCacheOrDownload(const std::shared_ptr<HttpRequest>& request, const Job& job) {
    // This runs as a pump task after RequestBundle has returned, so the caller may have disposed
    // the handle by now.
    if (request->disposed) return;
    std::error_code ec;
    const auto size = fs::file_size(job.path, ec);
    request->bytesReceived = ec ? 0 : static_cast<std::size_t>(size);
    std::string error;
    if (auto entries = ReadBundleFile(job.path, job.sha256, error)) {
      InstallChecked(job, std::move(*entries));
      request->fromCache = true;
      request->Complete(true, 0, {});
      return;
    }
    LogWarning("cached bundle {} version {} rejected, deleted: {}", job.name, job.version, error);
    RemoveFile(job.path);
    request->bytesReceived = 0;
    Download(request, job);
  }

  static void Download(const std::shared_ptr<HttpRequest>& request, const Job& job) {
    State& s = Get();
    // Lies in the folder of the final file, so the rename below stays within one file system. The
    // counter keeps two downloads of one version apart: the third download, for ab12, writes
    // ab12.zip.3.part.
    const fs::path temp = job.dir / fmt::format("{}.zip.{}.part", job.version, ++s.nextDownload);
    auto inner = Http::Download(job.url, temp);
    s.downloading.insert(temp);
    // Holds the inner request weakly: its callback owns the outer request, so a strong pointer
    // here would keep both alive. The transfer is dropped before its file is deleted.
    request->cancel = [weak = std::weak_ptr<HttpRequest>(inner), temp] {
      if (auto transfer = weak.lock()) transfer->Dispose();
      Get().downloading.erase(temp);
      RemoveFile(temp);
    };
    inner->OnDone([request, job, temp](HttpRequest& done) {
      Get().downloading.erase(temp);
      request->bytesReceived = done.BytesReceived();
      if (!done.Success()) {
        RemoveFile(temp);
        request->Complete(false, done.Status(), done.Error());
        return;
      }
      std::string error;
      auto entries = ReadBundleFile(temp, job.sha256, error);
      std::error_code ec;
      if (entries) {
        // The file takes its cache name only after passing the checks, so a half-written download
        // is not mistaken for a cached copy. If the rename fails, the request fails too and
        // nothing is installed.
        fs::rename(temp, job.path, ec);
        if (ec) error = "could not store the bundle in the cache";
      }
      if (!entries || ec) {
        LogWarning("bundle {} version {} rejected, deleted: {}", job.name, job.version, error);
        RemoveFile(temp);
        request->Complete(false, done.Status(), error);
        return;
      }
      InstallChecked(job, std::move(*entries));
      request->Complete(true, done.Status(), {});
    });
  }
};

// Name cards with version AB12 gives bundles/cards/ab12.zip under the data folder.
std::optional<fs::path> Bundles::CachedPath(std::string_view name, std::string_view version128) {
  const auto version = NormalVersion(version128);
  if (!IsSafeName(name) || !version) return std::nullopt;
  return DataDir() / "bundles" / std::string(name) / (*version + ".zip");
}

// Refusals also come back as a handle that fails in a later pump, so the caller learns every
// outcome the same way. The address is checked only when a download starts, so a good cached copy
// is used whatever the address.
std::shared_ptr<HttpRequest> Bundles::RequestBundle(std::string_view url, std::string_view name,
                                                    std::string_view version128, std::string_view expectedSha256) {
  auto request = std::shared_ptr<HttpRequest>(new HttpRequest(std::string(url), HttpRequest::Kind::BUNDLE));
  const auto path = CachedPath(name, version128);
  if (!path) return Http::FailLater(request, "bundle name or version not acceptable");
  if (!expectedSha256.empty() && (expectedSha256.size() != 64 || !IsHex(expectedSha256))) {
    return Http::FailLater(request, "expected SHA-256 is not 64 hex digits");
  }
  BundlesInternals::Job job{std::string(url),      std::string(name),
                            path->stem().string(), AsciiText::Lower(expectedSha256),
                            path->parent_path(),   *path};
  if (!EnsurePrivateDir(job.dir)) return Http::FailLater(request, "bundle cache unavailable");

  std::error_code ec;
  // A failed look-up counts as not cached and leads to a download.
  if (!fs::is_regular_file(job.path, ec)) {
    BundlesInternals::Download(request, job);
    return request;
  }
  // Checking a cached copy reads it whole; that waits for the pump like any completion.
  Http::RunNextPump([request, job] { BundlesInternals::UseCacheOrDownload(request, job); });
  return request;
}

// Deletes everything else in the folder, subfolders and temp files left by earlier runs included.
// Bundles already in memory are not touched.
bool Bundles::ClearOtherCachedVersions(std::string_view name, std::string_view keepVersion) {
  const auto keepPath = CachedPath(name, keepVersion);
  if (!keepPath) {
    LogWarning("bundle cache: name or version not acceptable, nothing cleared");
    return false;
  }
  const fs::path dir = keepPath->parent_path();
  const auto& downloading = BundlesInternals::Get().downloading;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) {
    std::error_code probe;
    return !fs::exists(dir, probe) && !probe;  // no folder: nothing cached, nothing to clear
  }
  bool allGone = true;
  int removed = 0;
  for (const auto& item : it) {
    const fs::path& file = item.path();
    // Plain path comparison works because the iterator builds its paths from the same folder path
    // as CachedPath and Download.
    if (file == *keepPath || downloading.count(file) != 0) continue;
    std::error_code removeError;
    fs::remove_all(file, removeError);
    if (removeError) {
      allGone = false;
      LogWarning("bundle cache: could not delete {}: {}", file.filename().string(), removeError.message());
    } else {
      ++removed;
    }
  }
  if (removed > 0) Log("bundle cache: {} old copies of {} deleted", removed, std::string(name));
  return allGone;
}

// Searches all bundles once per rule, so an exact name in the last bundle wins over a looser match
// in the first. Only the looser rules ignore ASCII case: Cards finds texts/cards.txt by the third.
// The result is a copy and outlives an unload.
std::optional<std::string> Bundles::LoadText(std::string_view asset) {
  const auto& loaded = BundlesInternals::Get().loaded;
  const auto find = [&](auto&& matches) -> const Entry* {
    for (const auto& bundle : loaded) {
      for (const auto& entry : bundle.entries) {
        if (matches(entry.name)) return &entry;
      }
    }
    return nullptr;
  };
  const std::string wanted = AsciiText::Lower(asset);
  const Entry* entry = find([&](const std::string& n) { return n == asset; });
  if (!entry) entry = find([&](const std::string& n) { return AsciiText::Lower(FileName(n)) == wanted; });
  if (!entry) entry = find([&](const std::string& n) { return AsciiText::Lower(Stem(FileName(n))) == wanted; });
  if (!entry) {
    Log("bundle text {} not found in {} loaded bundles", Clip(asset, 80), loaded.size());
    return std::nullopt;
  }
  return entry->data;
}

// Frees memory only: the cached files stay, and a request still in flight installs its bundle
// afterwards.
void Bundles::UnloadAllBundles() { BundlesInternals::Get().loaded.clear(); }

// Compares the name exactly, case included, and takes any version.
bool Bundles::IsLoaded(std::string_view name) {
  const auto& loaded = BundlesInternals::Get().loaded;
  return std::any_of(loaded.begin(), loaded.end(), [&](const LoadedBundle& b) { return b.name == name; });
}

bool Bundles::CacheReady() { return EnsurePrivateDir(DataDir() / "bundles"); }

}  // namespace platform
