/*
 * Reads a folder's .xml files into memory, packs them with libzip and installs the same archive
 * bytes in each platform folder before a version file changes. Packing can take two passes: the
 * first deflates everything, its result is reopened to measure the entries' ratios, and a second
 * pass stores those that shrank too far. The steps report failure through one error string, which
 * must be empty when BuildArchive is called.
 */
#include "server/BundlePublisher.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include <fmt/format.h>
#include <zip.h>

#include "platform/core/Log.h"
#include "platform/net/Bundles.h"
#include "platform/net/Http.h"
#include "server/AtomicFile.h"

namespace tuvex::server {

namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

std::optional<Entries> ReadSource(const fs::path& source, std::string& error) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& item : fs::directory_iterator(source, ec)) {
    // is_regular_file follows links, so a link to a regular file would pass without the is_symlink
    // test.
    if (item.is_regular_file() && !item.is_symlink() && item.path().extension() == ".xml") files.push_back(item.path());
  }
  if (ec) {
    error = fmt::format("cannot list {}: {}", source.string(), ec.message());
    return std::nullopt;
  }
  // Directory iteration has no defined order; sorting gives the same set of files the same entry
  // order in the archive.
  std::sort(files.begin(), files.end());
  Entries entries;
  for (const fs::path& file : files) {
    const auto size = fs::file_size(file, ec);
    if (ec || size > platform::Bundles::MAX_ENTRY_BYTES) {
      error = fmt::format("{} is unreadable or larger than a bundle entry may be", file.filename().string());
      return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    entries.emplace_back(file.filename().string(),
                         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  if (entries.empty()) {
    error = fmt::format("no .xml files in {}", source.string());
    return std::nullopt;
  }
  return entries;
}

std::string ReadFileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One archive; the entries named in stored are kept uncompressed.
std::string WriteArchive(const Entries& entries, const std::set<std::string>& stored, std::string& error) {
  std::string pattern = (fs::temp_directory_path() / "tuvex-bundle-XXXXXX").string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    error = "no temporary file for the archive";
    return {};
  }
  close(fd);
  const fs::path file = pattern;
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    error = "the archive cannot be created";
    std::error_code ec;
    fs::remove(file, ec);
    return {};
  }
  for (const auto& [name, data] : entries) {
    // The final 0 means libzip neither copies nor frees the buffer; it is read during zip_close,
    // so entries must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // zip_file_add takes over the source only when it succeeds, so here it is still ours to
      // free. A name that occurs twice in entries also ends up here, as no overwrite flag is
      // given.
      zip_source_free(source);
      error = fmt::format("{} cannot be added: {}", name, zip_strerror(archive));
      zip_discard(archive);
      std::error_code ec;
      fs::remove(file, ec);
      return {};
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                             stored.contains(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
  }
  if (zip_close(archive) != 0) {
    error = fmt::format("the archive cannot be written: {}", zip_strerror(archive));
    zip_discard(archive);
    std::error_code ec;
    fs::remove(file, ec);
    return {};
  }
  std::string bytes = ReadFileBytes(file);
  std::error_code ec;
  fs::remove(file, ec);
  return bytes;
}

// Entries that compress better than the bundle reader allows; they must go in uncompressed.
std::set<std::string> OverCompressed(const std::string& bytes, std::string& error) {
  std::set<std::string> names;
  zip_error_t zipError;
  zip_error_init(&zipError);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError) : nullptr;
  if (!archive) {
    error = "the archive just written does not open";
    // The archive owns the source only after a successful open. The empty set returned here looks
    // the same as "nothing to store", so the caller has to test error.
    zip_source_free(source);
    zip_error_fini(&zipError);
    return names;
  }
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
    const bool large = stat.size > platform::Bundles::RATIO_FREE_BYTES;
    // Whole-number division drops the fraction: 1,000,000 bytes packed into 3,000 count as 333.
    // The max keeps a compressed size of 0 from dividing by zero.
    if (large && stat.size / std::max<zip_uint64_t>(stat.comp_size, 1) > platform::Bundles::MAX_RATIO) {
      names.insert(stat.name);
    }
  }
  zip_discard(archive);
  zip_error_fini(&zipError);
  return names;
}

}  // namespace

std::string BundlePublisher::BuildArchive(const Entries& entries, std::string& error) {
  if (entries.size() > platform::Bundles::MAX_ENTRIES) {
    error = fmt::format("{} files (a bundle holds at most {})", entries.size(), platform::Bundles::MAX_ENTRIES);
    return {};
  }
  std::size_t total = 0;
  for (const auto& [name, data] : entries) total += data.size();
  if (total > platform::Bundles::MAX_TOTAL_BYTES) {
    error = "the files hold more than a bundle may";
    return {};
  }
  std::string bytes = WriteArchive(entries, {}, error);
  if (bytes.empty()) return {};
  const std::set<std::string> stored = OverCompressed(bytes, error);
  if (!error.empty()) return {};
  // Storing entries uncompressed can make the archive grow, so the download cap is tested on the
  // final bytes. If this second pass fails, bytes is empty, passes that test and is returned empty
  // as the sign of failure.
  if (!stored.empty()) bytes = WriteArchive(entries, stored, error);
  if (bytes.size() > platform::Http::BUNDLE_CAP) {
    error = "the archive is larger than the game downloads";
    return {};
  }
  return bytes;
}

BundlePublisher::Result BundlePublisher::Publish(const fs::path& source, const ContentStore& content) {
  Result result;
  auto entries = ReadSource(source, result.error);
  if (!entries) return result;
  const std::string archive = BuildArchive(*entries, result.error);
  if (archive.empty()) return result;
  // Without a current version the count starts from 0, so the first publish is 1, and a store at 7
  // goes to 8. At UINT32_MAX the addition would wrap to 0, hence the stop below.
  const uint32_t previous = content.Version().value_or(0);
  if (previous == UINT32_MAX) {
    result.error = "the version number cannot grow any further";
    return result;
  }
  result.version = previous + 1;
  for (const std::string_view folder : ContentStore::PLATFORM_FOLDERS) {
    std::error_code ec;
    fs::create_directories(content.Dir() / folder, ec);
    if (ec || !AtomicFile::Write(content.Dir() / folder / ContentStore::BUNDLE, archive)) {
      result.error = fmt::format("cannot write the bundle into {}", (content.Dir() / folder).string());
      return result;
    }
  }
  // A failure in the loop above leaves the version files at their old number, while one in this
  // loop can leave some folders raised and others not. version is filled in either way, so callers
  // must go by ok.
  const std::string manifest = std::to_string(result.version);
  for (const std::string_view folder : ContentStore::PLATFORM_FOLDERS) {
    if (!AtomicFile::Write(content.Dir() / folder / ContentStore::MANIFEST, manifest)) {
      result.error = fmt::format("cannot write the version file into {}", (content.Dir() / folder).string());
      return result;
    }
  }
  result.ok = true;
  result.files = entries->size();
  platform::Log("content bundle version {} published ({} files, {} bytes)", result.version, result.files,
                archive.size());
  return result;
}

}  // namespace tuvex::server
