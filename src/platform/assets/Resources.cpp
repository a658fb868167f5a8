/*
 * Loads keyed resources through one shared path: Cached looks in the map for that kind, checks the
 * key, and on a miss runs a loader that calls Resolve to find the file and ReadCapped to read it.
 * Text falls back to the registered generators when there is no file, and images go on to
 * Image::Decode. The caches, generators and the set of problems already logged live in one static
 * ResourceState, used without locking. Failures come back as null or an empty optional, not as
 * exceptions from generators.
 */
#include "platform/assets/Resources.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/assets/Image.h"
#include "platform/core/Log.h"
#include "platform/system/Paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t MAX_TEXT_BYTES = 8 * 1024 * 1024;
// Sounds and other binary files have no cap of their own; this keeps a stray huge file from
// being read whole into memory.
constexpr std::size_t MAX_BINARY_BYTES = 64 * 1024 * 1024;

using Extensions = std::span<const std::string_view>;
constexpr std::string_view TEXT_EXTENSIONS[] = {".txt", ".xml", ".json"};
constexpr std::string_view IMAGE_EXTENSIONS[] = {".png", ".jpg", ".jpeg"};
constexpr std::string_view SOUND_EXTENSIONS[] = {".ogg", ".wav"};
// Order matters: for a bare key with both a .txt and a .png file, the .txt is the one found.
constexpr std::string_view ALL_EXTENSIONS[] = {".txt",  ".xml", ".json", ".png", ".jpg",
                                               ".jpeg", ".ogg", ".wav",  ".ttf", ".otf"};

// A null value in one of the maps is a remembered failure, not an empty slot.
struct ResourceState {
  std::map<std::string, std::shared_ptr<const TextResource>, std::less<>> texts;
  std::map<std::string, std::shared_ptr<const BinaryResource>, std::less<>> bytes;
  std::map<std::string, std::shared_ptr<const BinaryResource>, std::less<>> sounds;
  std::map<std::string, std::shared_ptr<const Image>, std::less<>> images;
  std::vector<std::pair<std::string, Resources::TextGenerator>> generators;
  std::set<std::string, std::less<>> reported;
};

// Built on first use, so a generator can be registered from another file's static initialiser
// without depending on initialisation order.
ResourceState& State() {
  static ResourceState state;
  return state;
}

std::string Loggable(std::string_view key) {
  std::string out = Clip(key, 120);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return out;
}

// Each problem with a key is logged once, however often the game asks for it.
void ReportOnce(std::string_view kind, std::string_view key, std::string_view why) {
  // The full key goes into the id, not the shortened one that is logged, so two long keys with the
  // same beginning are still reported separately.
  std::string id = std::string(kind) + '\n' + std::string(key);
  if (!State().reported.insert(std::move(id)).second) return;
  LogWarning("{} resource \"{}\" {}", kind, Loggable(key), why);
}

// Compares whole path components, not characters: with root /data/content, the file
// /data/content2/a does not count as inside. The root itself does not count either, since nothing
// of file is left after the match.
bool IsInside(const fs::path& file, const fs::path& root) {
  auto [r, f] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  return r == root.end() && f != file.end();
}

// The real file behind key (plus the first extension that exists), only when every link on the
// way resolves to a regular file inside the content root.
std::optional<fs::path> Resolve(std::string_view kind, std::string_view key, Extensions extensions) {
  std::error_code ec;
  const fs::path root = fs::canonical(ContentDir(), ec);
  if (ec) {
    ReportOnce(kind, key, "not found: the content folder is missing");
    return std::nullopt;
  }
  auto tryName = [&](const std::string& name) -> std::optional<fs::path> {
    const fs::path candidate = root / name;
    std::error_code e;
    if (!fs::exists(fs::symlink_status(candidate, e))) return std::nullopt;
    const fs::path real = fs::canonical(candidate, e);
    if (e) return std::nullopt;
    if (!IsInside(real, root)) {
      ReportOnce(kind, key, "refused: it leads outside the content folder");
      return std::nullopt;
    }
    if (!fs::is_regular_file(real, e)) return std::nullopt;
    return real;
  };
  // The exact name wins over the extensions. A folder with that name is not a regular file, so for
  // a folder "a" beside "a.png" the key "a" still reaches the picture.
  if (auto bare = tryName(std::string(key))) return bare;
  for (std::string_view extension : extensions) {
    if (auto found = tryName(std::string(key) + std::string(extension))) return found;
  }
  return std::nullopt;
}

// Reads the file whole if it is no larger than cap; the open refuses a link swapped in after
// the check above.
template <class Buffer>
std::optional<Buffer> ReadCapped(std::string_view kind, std::string_view key, const fs::path& file, std::size_t cap) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    ReportOnce(kind, key, fmt::format("cannot be opened: {}", std::strerror(errno)));
    return std::nullopt;
  }
  struct stat info {};
  // Type and size are taken from the open descriptor, so they describe the file that is read below
  // even if the path has been replaced since.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    ReportOnce(kind, key, "is not a regular file");
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > cap) {
    close(fd);
    ReportOnce(kind, key, fmt::format("refused: {} bytes is over the {} MiB limit", info.st_size, cap / (1024 * 1024)));
    return std::nullopt;
  }
  Buffer buffer(static_cast<std::size_t>(info.st_size), {});
  std::size_t done = 0;
  while (done < buffer.size()) {
    // One read may return less than asked for, hence the loop; a signal that interrupts it is not
    // an end of file and is retried.
    const ssize_t n = read(fd, buffer.data() + done, buffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  close(fd);
  // A file that shrank while being read gives what was there; one that grew is cut at the cap.
  buffer.resize(done);
  return buffer;
}

template <class T>
void DropUnused(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache) {
  // A count of 1 means the cache is the only owner. A null entry has a count of 0, so remembered
  // failures survive this and go only with ClearCache.
  std::erase_if(cache, [](const auto& item) { return item.second.use_count() == 1; });
}

// The longest matching prefix wins, whatever the order of registration: with "a/" and "a/b/"
// registered, "a/b/c" goes to "a/b/". If that generator gives nothing or throws, shorter prefixes
// are not tried.
std::optional<std::string> Generate(std::string_view key) {
  const Resources::TextGenerator* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& [prefix, generator] : State().generators) {
    if (key.starts_with(prefix) && (!best || prefix.size() > bestLength)) {
      best = &generator;
      bestLength = prefix.size();
    }
  }
  if (!best) return std::nullopt;
  try {
    return (*best)(key);
  } catch (const std::exception& e) {
    ReportOnce("text", key, fmt::format("generator failed: {}", e.what()));
  } catch (...) {
    ReportOnce("text", key, "generator failed");
  }
  return std::nullopt;
}

// The cache is searched by the key as given, so "a" and "a.txt" hold separate entries even when
// they lead to one file. No iterator is kept while make runs, so a generator may itself load other
// resources into the same map.
template <class T, class Make>
std::shared_ptr<const T> Cached(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
                                std::string_view kind, std::string_view key, Make make) {
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (!Resources::IsSafeKey(key)) {
    ReportOnce(kind, key, "refused: a resource key is a name, not a path");
    return nullptr;
  }
  // A file that exists but cannot be used is remembered as null, so it is not read (and logged)
  // again every frame; a key with no file at all is looked up again next time.
  bool found = false;
  std::shared_ptr<const T> made = make(found);
  if (made || found) cache.emplace(std::string(key), made);
  return made;
}

std::shared_ptr<const BinaryResource> LoadBinary(
    std::map<std::string, std::shared_ptr<const BinaryResource>, std::less<>>& cache, std::string_view kind,
    std::string_view key, Extensions extensions) {
  return Cached(cache, kind, key, [&](bool& found) -> std::shared_ptr<const BinaryResource> {
    const auto file = Resolve(kind, key, extensions);
    if (!file) {
      ReportOnce(kind, key, "not found");
      return nullptr;
    }
    found = true;
    auto bytes = ReadCapped<std::vector<uint8_t>>(kind, key, *file, MAX_BINARY_BYTES);
    if (!bytes) return nullptr;
    return std::make_shared<const BinaryResource>(BinaryResource{std::move(*bytes)});
  });
}

}  // namespace

bool Resources::IsSafeKey(std::string_view key) {
  if (key.empty() || key.front() == '/') return false;
  for (char c : key) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return false;
  }
  std::size_t start = 0;
  // The bound is <= so that a trailing slash is caught: for "a/" the second pass starts at 2, the
  // size of the key, finds an empty segment and refuses it.
  while (start <= key.size()) {
    std::size_t end = key.find('/', start);
    if (end == std::string_view::npos) end = key.size();
    const std::string_view segment = key.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

std::shared_ptr<const TextResource> Resources::LoadText(std::string_view key) {
  return Cached(State().texts, "text", key, [&](bool& found) -> std::shared_ptr<const TextResource> {
    if (const auto file = Resolve("text", key, TEXT_EXTENSIONS)) {
      found = true;
      auto text = ReadCapped<std::string>("text", key, *file, MAX_TEXT_BYTES);
      if (!text) return nullptr;
      return std::make_shared<const TextResource>(TextResource{std::move(*text)});
    }
    // found stays false on this path, so a text the generators cannot supply is asked for again on
    // the next call, while a successful one is cached like a file.
    auto generated = Generate(key);
    if (!generated) {
      ReportOnce("text", key, "not found");
      return nullptr;
    }
    if (generated->size() > MAX_TEXT_BYTES) {
      ReportOnce("text", key, "refused: the generated text is over the 8 MiB limit");
      return nullptr;
    }
    return std::make_shared<const TextResource>(TextResource{std::move(*generated)});
  });
}

std::shared_ptr<const BinaryResource> Resources::LoadBytes(std::string_view key) {
  return LoadBinary(State().bytes, "binary", key, ALL_EXTENSIONS);
}

std::shared_ptr<const BinaryResource> Resources::LoadSound(std::string_view key) {
  return LoadBinary(State().sounds, "sound", key, SOUND_EXTENSIONS);
}

std::shared_ptr<const Image> Resources::LoadImage(std::string_view key) {
  return Cached(State().images, "image", key, [&](bool& found) -> std::shared_ptr<const Image> {
    const auto file = Resolve("image", key, IMAGE_EXTENSIONS);
    if (!file) {
      ReportOnce("image", key, "not found");
      return nullptr;
    }
    found = true;
    auto bytes = ReadCapped<std::vector<uint8_t>>("image", key, *file, Image::MAX_BYTES);
    if (!bytes) return nullptr;
    // Decode logs without ReportOnce; it is the null kept in the cache, because found is set, that
    // stops a bad picture from being decoded and logged again.
    return Image::Decode(*bytes, Loggable(key));
  });
}

// Unlike the loaders, a plain miss is not logged, so callers can use this to probe for a file.
// Nothing is cached either: each call goes to the disk.
std::optional<std::string> Resources::ResolveFile(std::string_view key) {
  if (!IsSafeKey(key)) {
    ReportOnce("file", key, "refused: a resource key is a name, not a path");
    return std::nullopt;
  }
  auto file = Resolve("file", key, ALL_EXTENSIONS);
  if (!file) return std::nullopt;
  return file->string();
}

// A prefix has one generator, and the latest registration replaces the earlier one. Texts already
// cached from the old one stay until they are dropped.
void Resources::RegisterTextGenerator(std::string prefix, TextGenerator generator) {
  auto& generators = State().generators;
  for (auto& [existing, function] : generators) {
    if (existing == prefix) {
      function = std::move(generator);
      return;
    }
  }
  generators.emplace_back(std::move(prefix), std::move(generator));
}

void Resources::UnloadUnused() {
  ResourceState& s = State();
  DropUnused(s.texts);
  DropUnused(s.bytes);
  DropUnused(s.sounds);
  DropUnused(s.images);
}

// Resources already handed out stay valid through their shared pointers. Generators are kept, and
// clearing reported lets old problems be logged again.
void Resources::ClearCache() {
  ResourceState& s = State();
  s.texts.clear();
  s.bytes.clear();
  s.sounds.clear();
  s.images.clear();
  s.reported.clear();
}

}  // namespace platform
