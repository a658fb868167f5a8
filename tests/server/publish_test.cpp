// Publishing the catalogue: the bundle that the server then serves is one the game's own bundle
// code downloads, accepts and reads, version after version.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/net/Bundles.h"
#include "platform/net/Http.h"
#include "platform/system/Paths.h"
#include "server/BundlePublisher.h"
#include "support/http_test_server.h"
#include "support/server_fixture.h"

namespace {

using namespace tuvex::test;
using platform::Bundles;
using tuvex::server::BundlePublisher;

// Publishes a catalogue folder into the server's content store, then fetches it through the game's
// own bundle loader and reads the files back. Write fills the folder, Publish packs it and raises
// the version, and Download follows the manifest to the bundle. The loader and its HTTP client
// keep state for the whole process, so set-up and tear-down clear it between tests.
class PublishTest : public ServerFixture {
 protected:
  // The base comes first because dir belongs to it; the game's cache then goes into a folder of
  // its own below it.
  void SetUp() override {
    ServerFixture::SetUp();
    platform::SetDataDir(dir / "game-data");
    Bundles::UnloadAllBundles();
  }
  void TearDown() override {
    Bundles::UnloadAllBundles();
    platform::Http::Shutdown();
    platform::SetDataDir(std::nullopt);
    ServerFixture::TearDown();
  }

  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir / "catalogue");
    std::ofstream(dir / "catalogue" / name, std::ios::binary) << text;
  }

  // What the game does at start-up: the version file, then the bundle under that version.
  bool Download() {
    const Reply manifest = Get("/Tuvex54/iOS/data.manifest");
    if (manifest.status != 200) return false;
    // The manifest's text is passed on as the version under which the bundle is cached.
    auto request =
        Bundles::RequestBundle(fmt::format("http://127.0.0.1:{}/Tuvex54/iOS/data", port), "data", manifest.body);
    // False on a timeout as well as on a failed download; the result is not asked for before the
    // request is done.
    return PumpUntil([&] { return request->IsDone(); }) && request->Success();
  }
};

TEST_F(PublishTest, TheGamesBundleCodeOpensWhatIsPublished) {
  Write("teams.xml", "<teams><team id=\"1\"/></teams>");
  // Repetitive enough to pass the bundle reader's compression-ratio cap if it were deflated.
  Write("allwrestlers.xml", "<w>" + std::string(512 * 1024, 'a') + "</w>");
  Write("notes.txt", "not part of the catalogue");
  const auto first = BundlePublisher::Publish(dir / "catalogue", *content);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.version, 1u);
  // Two, not three: notes.txt is left out of the bundle.
  EXPECT_EQ(first.files, 2u);
  ASSERT_TRUE(Download());
  EXPECT_EQ(Bundles::LoadText("teams.xml"), "<teams><team id=\"1\"/></teams>");
  // The 7 are the tags around the filler: 3 characters for "<w>" and 4 for "</w>".
  EXPECT_EQ(Bundles::LoadText("allwrestlers.xml")->size(), 512u * 1024 + 7);
  EXPECT_FALSE(Bundles::LoadText("notes.txt"));

  Write("teams.xml", "<teams/>");
  const auto second = BundlePublisher::Publish(dir / "catalogue", *content);
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.version, 2u);
  EXPECT_EQ(Get("/Tuvex54/Android/data.manifest").body, "2");
  ASSERT_TRUE(Download());
  EXPECT_EQ(Bundles::LoadText("teams.xml"), "<teams/>");
  // A new version does not push the old one out of the cache; that takes the explicit call below.
  EXPECT_TRUE(std::filesystem::exists(*Bundles::CachedPath("data", "1")));
  EXPECT_TRUE(Bundles::ClearOtherCachedVersions("data", "2"));
  EXPECT_FALSE(std::filesystem::exists(*Bundles::CachedPath("data", "1")));
}

TEST_F(PublishTest, TheShippedCatalogueIsABundleTheGameReads) {
  const auto result = BundlePublisher::Publish(platform::ContentDir() / "catalogue", *content);
  ASSERT_TRUE(result.ok) << result.error;
  // Has to change with the number of files in the shipped catalogue.
  EXPECT_EQ(result.files, 19u);
  ASSERT_TRUE(Download());
  for (const char* file : {"exclusive.xml", "teams.xml", "matches.xml", "allwrestlers.xml", "third.xml"}) {
    std::ifstream in(platform::ContentDir() / "catalogue" / file, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto loaded = Bundles::LoadText(file);
    ASSERT_TRUE(loaded) << file;
    EXPECT_TRUE(*loaded == original) << file;
  }
}

TEST_F(PublishTest, NothingIsPublishedFromAFolderWithoutCatalogueFiles) {
  std::filesystem::create_directories(dir / "catalogue");
  const auto empty = BundlePublisher::Publish(dir / "catalogue", *content);
  EXPECT_FALSE(empty.ok);
  // A missing folder fails like an empty one, and neither may leave a version behind.
  EXPECT_FALSE(BundlePublisher::Publish(dir / "missing", *content).ok);
  EXPECT_FALSE(content->Version());
  EXPECT_EQ(Get("/Tuvex54/iOS/data").status, 404);
}

}  // namespace
