// Content bundles served by a real loopback server: download into the cache, reuse of a cached
// version, dropping old versions, reading texts, and every cap that must reject an archive
// (and delete it) before any of its texts can be read.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <zip.h>

#include "platform/net/Bundles.h"
#include "platform/net/Http.h"
#include "platform/system/Paths.h"
#include "support/http_test_server.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace tuvex::test;

// Archives are built on the fly, served by the test server, requested as the bundle named data,
// and then judged by the request's outcome, the files in the cache folder and the texts that can
// be loaded. Loaded bundles and the data folder are set through static calls, so the fixture
// resets both around each test and gives it a fresh folder and server. A request advances only
// while the client is pumped: the usual path starts it, sees it still open, then pumps until it is
// done. The version string names the cache file, so repeating or changing it decides between cache
// and network.
constexpr const char* VERSION_A = "0123456789abcdef0123456789abcdef";
constexpr const char* VERSION_B = "00000000000000000000000000000b02";

struct ZipEntry {
  // STORE leaves the data uncompressed, so a big entry can break the size cap without also looking
  // suspiciously well compressed. For SYMLINK the data is the link's target.
  enum class Mode { DEFLATE, STORE, SYMLINK, ENCRYPTED };
  std::string name;
  std::string data;
  Mode mode = Mode::DEFLATE;
};

std::string ReadFile(const fs::path& path) {
  // Binary mode and the iterator pair take the bytes as they are, zero bytes and whitespace
  // included.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Builds the archive with libzip itself, the way a bundle author's tool would.
std::string BuildZip(const std::vector<ZipEntry>& entries, bool* encryptionUnsupported = nullptr) {
  // The name depends on the process id alone, so successive calls share one path. That works
  // because the file is read back and removed before returning.
  const fs::path file = fs::temp_directory_path() / fmt::format("http_bundle_{}.zip", ::getpid());
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  if (!archive) return {};
  for (const auto& entry : entries) {
    // A name ending in a slash becomes a directory entry, and its data is ignored.
    if (!entry.name.empty() && entry.name.back() == '/') {
      EXPECT_GE(zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8), 0);
      continue;
    }
    // The last argument 0 leaves ownership with the caller and libzip keeps only a pointer. The
    // strings in entries are read when zip_close writes the archive, so they must outlive that
    // call.
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    EXPECT_GE(index, 0) << entry.name;
    const bool store = entry.mode == ZipEntry::Mode::STORE;
    zip_set_file_compression(archive, index, store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    if (entry.mode == ZipEntry::Mode::SYMLINK) {
      // A zip entry keeps its Unix mode in the upper 16 bits of the external attributes: S_IFLNK |
      // 0777 is 0xA1FF, stored as 0xA1FF0000.
      zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    // A libzip built without AES refuses this call. The flag lets the caller skip its test rather
    // than judge an archive whose entry stayed readable.
    if (entry.mode == ZipEntry::Mode::ENCRYPTED &&
        zip_file_set_encryption(archive, index, ZIP_EM_AES_256, "secret") != 0 && encryptionUnsupported) {
      *encryptionUnsupported = true;
    }
  }
  // The file is written only now, so reading it earlier would find nothing. A successful close
  // frees the handle; the message touches it only on failure, when it is still valid.
  EXPECT_EQ(zip_close(archive), 0) << zip_strerror(archive);
  std::string bytes = ReadFile(file);
  fs::remove(file);
  return bytes;
}

std::string Sha256Hex(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr);
  std::string hex;
  // Two digits per byte keep leading zeros: byte 5 gives "05", and the 32 bytes of a SHA-256
  // always give 64 lowercase digits.
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

std::vector<ZipEntry> Catalogue() {
  // A nested file, a top-level file and a directory entry, so lookups by path and by bare name
  // both have something to find.
  return {{"catalogue/teams.xml", "<teams><team>A</team></teams>"}, {"venues.xml", "<venues/>"}, {"notes/", ""}};
}

class BundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int run = 0;
    // The process id separates parallel runs and the counter separates tests within one run, so no
    // test finds another's cached versions.
    dataDir = fs::temp_directory_path() / fmt::format("tuvex_http_bundles_{}_{}", ::getpid(), ++run);
    fs::remove_all(dataDir);
    platform::SetDataDir(dataDir);
    Bundles::UnloadAllBundles();
  }

  void TearDown() override {
    // Texts are unloaded and the data folder override is dropped before the folder itself goes, so
    // nothing still points into it.
    Bundles::UnloadAllBundles();
    platform::SetDataDir(std::nullopt);
    std::error_code ec;
    // The error_code overload keeps a failed clean-up from throwing out of TearDown.
    fs::remove_all(dataDir, ec);
  }

  // The file picks what the server sends, but the bundle is always named data. Different archives
  // therefore compete for the same cache file when the version is the same.
  std::shared_ptr<HttpRequest> Request(const std::string& file, const char* version, const std::string& sha = {}) {
    auto request = Bundles::RequestBundle(server.Url("/files/" + file), "data", version, sha);
    EXPECT_FALSE(request->IsDone()) << "completed inside the starting call";
    EXPECT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    return request;
  }

  // The dereference relies on CachedPath accepting the name and version, so pass only well-formed
  // versions here.
  fs::path Cached(const char* version) { return *Bundles::CachedPath("data", version); }

  // Files in the bundle's cache folder (temp files of downloads included).
  std::vector<std::string> CacheFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code given, a folder that was never created yields an empty list instead of
    // an exception.
    for (const auto& item : fs::directory_iterator(dataDir / "bundles" / "data", ec)) {
      names.push_back(item.path().filename().string());
    }
    return names;
  }

  fs::path dataDir;
  HttpTestServer server;
};

TEST_F(BundleTest, DownloadsIntoTheCacheAndServesTexts) {
  server.Serve("data", BuildZip(Catalogue()));
  auto request = Request("data", VERSION_A);
  ASSERT_TRUE(request->Success()) << request->Error();
  EXPECT_FALSE(request->FromCache());
  EXPECT_EQ(request->Status(), 200);
  EXPECT_TRUE(fs::is_regular_file(Cached(VERSION_A)));
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{std::string(VERSION_A) + ".zip"});
  EXPECT_TRUE(Bundles::IsLoaded("data"));
  EXPECT_TRUE(Bundles::CacheReady());

  EXPECT_EQ(Bundles::LoadText("catalogue/teams.xml"), "<teams><team>A</team></teams>");
  // A text is found by its full path in the archive, by its file name alone, and, as in the next
  // check, without its extension.
  EXPECT_EQ(Bundles::LoadText("teams.xml"), "<teams><team>A</team></teams>");
  EXPECT_EQ(Bundles::LoadText("venues"), "<venues/>");
  EXPECT_EQ(Bundles::LoadText("merch.xml"), std::nullopt);

  Bundles::UnloadAllBundles();
  EXPECT_FALSE(Bundles::IsLoaded("data"));
  EXPECT_EQ(Bundles::LoadText("venues.xml"), std::nullopt);
}

TEST_F(BundleTest, CachedVersionIsUsedWithoutAskingTheServer) {
  server.Serve("data", BuildZip(Catalogue()));
  ASSERT_TRUE(Request("data", VERSION_A)->Success());
  EXPECT_EQ(server.Hits("/files/data"), 1);
  // Without unloading, the text checked below could come from memory and would say nothing about
  // the cached file.
  Bundles::UnloadAllBundles();

  auto again = Request("data", VERSION_A);
  ASSERT_TRUE(again->Success()) << again->Error();
  EXPECT_TRUE(again->FromCache());
  EXPECT_EQ(server.Hits("/files/data"), 1);
  EXPECT_EQ(Bundles::LoadText("venues.xml"), "<venues/>");

  // Another version is not in the cache: that one is fetched.
  server.Serve("data", BuildZip({{"venues.xml", "<venues>new</venues>"}}));
  // The new version takes the place of the loaded one under the same bundle name, so the same
  // lookup now gives the new text.
  auto newer = Request("data", VERSION_B);
  ASSERT_TRUE(newer->Success()) << newer->Error();
  EXPECT_FALSE(newer->FromCache());
  EXPECT_EQ(server.Hits("/files/data"), 2);
  EXPECT_EQ(Bundles::LoadText("venues.xml"), "<venues>new</venues>");
}

TEST_F(BundleTest, ClearOtherCachedVersionsKeepsOnlyTheOneNamed) {
  server.Serve("data", BuildZip(Catalogue()));
  ASSERT_TRUE(Request("data", VERSION_A)->Success());
  ASSERT_TRUE(Request("data", VERSION_B)->Success());
  // Looks like the temp file of an interrupted download. With the two versions that makes three
  // files, and trimming must remove this one as well as version A.
  std::ofstream(dataDir / "bundles" / "data" / "stale.zip.7.part") << "left over";
  EXPECT_EQ(CacheFiles().size(), 3u);

  EXPECT_TRUE(Bundles::ClearOtherCachedVersions("data", VERSION_B));
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{std::string(VERSION_B) + ".zip"});
  // Loaded texts stay available: only the cache is trimmed.
  EXPECT_EQ(Bundles::LoadText("venues.xml"), "<venues/>");
  EXPECT_FALSE(Bundles::ClearOtherCachedVersions("../data", VERSION_B));
}

TEST_F(BundleTest, BrokenCachedCopyIsDeletedAndFetchedAgain) {
  fs::create_directories(Cached(VERSION_A).parent_path());
  // The bytes start with a zip signature but no archive follows, so a check of the first bytes
  // alone would accept them.
  std::ofstream(Cached(VERSION_A), std::ios::binary) << "PK\x03\x04 truncated";
  server.Serve("data", BuildZip(Catalogue()));
  auto request = Request("data", VERSION_A);
  ASSERT_TRUE(request->Success()) << request->Error();
  EXPECT_FALSE(request->FromCache());
  EXPECT_EQ(server.Hits("/files/data"), 1);
  EXPECT_EQ(Bundles::LoadText("venues.xml"), "<venues/>");
}

TEST_F(BundleTest, ArchivesBreakingACapFailAndAreDeleted) {
  std::vector<ZipEntry> many;
  // One entry over the limit of 1024, which the next test shows is still accepted.
  for (int i = 0; i < 1025; ++i) many.push_back({fmt::format("e{}.txt", i), "x"});
  // Two MiB of zeros deflate to a few KiB. The entry is far below the size cap tried next, so only
  // the compression ratio can condemn it.
  std::vector<ZipEntry> bomb = {{"venues.xml", "<venues/>"}, {"bomb.xml", std::string(2u << 20, '\0')}};
  // One byte over 16 MiB, stored so that its ratio is 1 and the ratio cap stays out of it.
  std::vector<ZipEntry> large = {{"venues.xml", "<venues/>"},
                                 {"large.xml", std::string((16u << 20) + 1, 'a'), ZipEntry::Mode::STORE}};
  std::vector<ZipEntry> link = {{"venues.xml", "<venues/>"}, {"link.xml", "/etc/passwd", ZipEntry::Mode::SYMLINK}};
  struct Case {
    const char* file;
    std::string bytes;
    const char* reason;
  };
  // The reason is a piece of the expected error, so an archive refused on other grounds fails the
  // test. Three of the archives put a sound venues.xml first, to show that not even good entries
  // are served from a refused archive.
  const Case cases[] = {
      {"many", BuildZip(many), "entries"},        {"bomb", BuildZip(bomb), "compressed"},
      {"large", BuildZip(large), "bytes"},        {"link", BuildZip(link), "symbolic link"},
      {"garbage", std::string(5000, 'G'), "zip"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    server.Serve(c.file, c.bytes);
    // Each case reuses version A, which works only because the failure before it left no cached
    // file.
    auto request = Request(c.file, VERSION_A);
    EXPECT_FALSE(request->Success());
    EXPECT_NE(request->Error().find(c.reason), std::string::npos) << request->Error();
    EXPECT_FALSE(fs::exists(Cached(VERSION_A)));
    EXPECT_TRUE(CacheFiles().empty()) << "a download was left behind";
    EXPECT_FALSE(Bundles::IsLoaded("data"));
    EXPECT_EQ(Bundles::LoadText("venues.xml"), std::nullopt);
  }
}

TEST_F(BundleTest, ExactlyTheEntryLimitIsAccepted) {
  std::vector<ZipEntry> entries;
  // Each entry holds its own number, so reading "1023" from e1023 proves that the last one was
  // indexed.
  for (int i = 0; i < 1024; ++i) entries.push_back({fmt::format("e{}.txt", i), std::to_string(i)});
  server.Serve("data", BuildZip(entries));
  auto request = Request("data", VERSION_A);
  ASSERT_TRUE(request->Success()) << request->Error();
  EXPECT_EQ(Bundles::LoadText("e1023"), "1023");
}

TEST_F(BundleTest, EncryptedEntryIsRefused) {
  bool unsupported = false;
  const std::string bytes = BuildZip({{"venues.xml", "<venues/>", ZipEntry::Mode::ENCRYPTED}}, &unsupported);
  if (unsupported) GTEST_SKIP() << "this libzip cannot write encrypted entries";
  server.Serve("data", bytes);
  auto request = Request("data", VERSION_A);
  EXPECT_FALSE(request->Success());
  EXPECT_NE(request->Error().find("encrypted"), std::string::npos) << request->Error();
  EXPECT_FALSE(fs::exists(Cached(VERSION_A)));
}

TEST_F(BundleTest, ExpectedSha256IsChecked) {
  const std::string bytes = BuildZip(Catalogue());
  server.Serve("data", bytes);
  std::string wrong = Sha256Hex(bytes);
  // Changing one digit keeps the checksum well formed, so it passes the format check and fails
  // only when compared with the data.
  wrong[0] = wrong[0] == '0' ? '1' : '0';
  auto bad = Request("data", VERSION_A, wrong);
  EXPECT_FALSE(bad->Success());
  EXPECT_NE(bad->Error().find("SHA-256"), std::string::npos) << bad->Error();
  EXPECT_TRUE(CacheFiles().empty());

  std::string upper = Sha256Hex(bytes);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Uppercase digits must match too: the comparison ignores case.
  auto good = Request("data", VERSION_A, upper);
  ASSERT_TRUE(good->Success()) << good->Error();

  // A cached copy is held to the checksum too.
  Bundles::UnloadAllBundles();
  // The good request above left version A in the cache. The server still sends the same bytes, so
  // fetching again cannot satisfy the wrong checksum either.
  auto cachedBad = Request("data", VERSION_A, wrong);
  EXPECT_FALSE(cachedBad->Success());
  EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(BundleTest, RefusedRequestsFailInALaterPump) {
  struct Case {
    const char* name;
    const char* version;
    const char* sha;
  };
  // Names that would leave or nest below the bundle's folder, a version that is not hex, one with
  // 33 digits instead of 32, and a checksum that is too short.
  const Case cases[] = {
      {"../data", VERSION_A, ""},
      {"data/x", VERSION_A, ""},
      {"", VERSION_A, ""},
      {"data", "not-hex", ""},
      {"data", "0123456789abcdef0123456789abcdef0", ""},
      {"data", VERSION_A, "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + std::string(" ") + c.version);
    auto request = Bundles::RequestBundle(server.Url("/files/data"), c.name, c.version, c.sha);
    EXPECT_FALSE(request->IsDone());
    // One pump has to be enough, since there is no transfer to wait for; the hit count after the
    // loop confirms that the server was never asked.
    platform::Http::Pump();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Success());
  }
  EXPECT_EQ(server.Hits("/files/data"), 0);
}

TEST_F(BundleTest, MissingBundleFailsAndLeavesNothing) {
  auto request = Request("absent", VERSION_A);
  EXPECT_FALSE(request->Success());
  EXPECT_EQ(request->Status(), 404);
  EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(BundleTest, DisposedDownloadLeavesNothing) {
  server.Serve("data", BuildZip(Catalogue()));
  bool called = false;
  auto request = Bundles::RequestBundle(server.Url("/files/data"), "data", VERSION_A);
  request->OnDone([&](HttpRequest&) { called = true; });
  // Disposing finishes the request at once, without a pump and without success.
  request->Dispose();
  EXPECT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Success());
  // Keeps pumping so that a transfer still alive would have time to call back or write its file
  // before the checks.
  for (int i = 0; i < 10; ++i) platform::Http::Pump(platform::Http::MAX_PUMP_BLOCK_MS);
  EXPECT_FALSE(called);
  EXPECT_TRUE(CacheFiles().empty());
  EXPECT_FALSE(Bundles::IsLoaded("data"));
}

}  // namespace
