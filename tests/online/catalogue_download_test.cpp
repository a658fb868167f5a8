// The catalogue download against the real tuvex-server: the version file, the bundle through the
// content cache (reused for the same version, replaced for a new one), the loading bar's steps,
// the fallbacks of the optional files, a damaged file, and the match discount at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/cards/MatchCardCollection.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIControllerSeam.h"
#include "data/session/TutorialState.h"
#include "data/util/Helper.h"
#include "online/DataLoaderObject.h"
#include "online/RetryWait.h"
#include "online/StartupSteps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/net/Bundles.h"
#include "platform/net/Http.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "support/fake_player.h"
#include "support/loader_reset.h"
#include "support/server_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace tuvex;
using namespace tuvex::test;

// An empty component is enough here: StartRoutine comes from the base class, and the tests need
// only something on a game object to run the start-up routine on.
class Host : public platform::Component {};

// Creates missing parent folders first, since opening a stream does not. An existing file is
// replaced whole, and binary mode keeps the bytes as given. The stream is a temporary, so it is
// flushed and closed before the function returns and the running server sees the full text.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Each test gets its own folder, server process, key pair and engine. The settings, the key-value
// store and the two singletons belong to the whole process, so SetUp puts fresh ones in place
// before any routine starts.
class CatalogueDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pair has to exist before the server is started: the same two strings go to the server
    // process here and into the client's settings below.
    Helper::GenerateKeyIV(key, iv);
    // LogCount and TimesOfLog count lines in this ring, so it must be large enough for a whole
    // test. A line pushed out would no longer be counted.
    platform::SetLogRingSize(4000);
    platform::ClearLogRing();
    platform::SetDataDir(home / "game");
    // Port 0 asks for a free port, so test runs side by side do not collide. The number in use is
    // read back from the port file.
    server = std::make_unique<ServerProcess>(
        std::vector<std::string>{"--port", "0", "--port-file", (home / "port").string(), "--db",
                                 (home / "db.sqlite").string(), "--content", Content().string()},
        home.Path(), "serve", key.c_str(), iv.c_str());
    const int port = ServerProcess::WaitForPort(home / "port");
    // A failure returns from SetUp at once. The test body is then skipped, but TearDown still
    // runs, with the engine pointer still null.
    ASSERT_GT(port, 0) << server->Output();
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    platform::Settings::Override("server.content_url", base + "/Tuvex54/");
    platform::Settings::Override("server.base_url", base + "/Tuvex/");
    platform::Settings::Override("server.first_sibling_url", base + "/Pellor/");
    platform::Settings::Override("server.second_sibling_url", base + "/Quenby/");
    platform::Settings::Override("cipher.key", key);
    platform::Settings::Override("cipher.iv", iv);
    // Has to follow the two cipher overrides, so that what is reloaded is this test's pair.
    Helper::ReloadCipherSettings();
    // The store lives in memory and is new for each test, so no stored bundle version is carried
    // over from an earlier one.
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    // Assigning fresh values stands for a new start of the game. Tests repeat this pair of lines
    // between downloads, while the store and the cache folder stay as they are.
    DataLoader::Instance() = DataLoader{};
    StartupSteps::Instance() = StartupSteps{};
  }

  void TearDown() override { ResetLoaderRun(engine); }

  fs::path Content() const { return home / "content"; }
  fs::path Manifest() const { return Content() / "iOS" / "data.manifest"; }
  fs::path CacheDir() const { return home / "game" / "bundles" / "data"; }

  // With the error code given, a cache folder that does not exist yet yields an empty list and no
  // exception. The names are sorted because a directory is listed in no fixed order.
  std::vector<std::string> CachedVersions() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(CacheDir(), ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs a server operator command on this test's database and content folder.
  void Operator(std::vector<std::string> words) {
    // The shared options go in front of the command's own words: "publish --from dir" becomes
    // "--db ... --content ... publish --from dir".
    words.insert(words.begin(), {"--db", (home / "db.sqlite").string(), "--content", Content().string()});
    ServerProcess command(words, home.Path(), "operator", key.c_str(), iv.c_str());
    // Waits for the command to exit, so its changes are in place before the next download. A
    // failed assertion here leaves only this helper; the calling test carries on.
    ASSERT_EQ(command.Wait(), 0) << command.Output();
  }

  // Publishes the catalogue folder dir as the server's next version.
  void Publish(const fs::path& dir) { Operator({"publish", "--from", dir.string()}); }

  // A copy of the shipped catalogue without the named files.
  fs::path CatalogueWithout(const std::vector<std::string>& left_out) {
    // The folder name is fixed and copy_file throws when the target exists, so this can be called
    // once per test.
    const fs::path dir = home / "catalogue";
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(platform::ContentDir() / "catalogue")) {
      const std::string name = entry.path().filename().string();
      if (std::find(left_out.begin(), left_out.end(), name) == left_out.end()) fs::copy_file(entry.path(), dir / name);
    }
    return dir;
  }

  // Runs one download to its end; the loading bar's values in the order they were shown.
  std::vector<float> Download(int maxFrames = 3000) {
    platform::GameObject* object = platform::CreateObject("DataLoader");
    auto* host = object->AddComponent<Host>();
    auto handle = host->StartRoutine(StartupSteps::Instance().LoadXMLs());
    // Starts with the value right after the routine was started and adds one only when it differs
    // from the last. Frames showing 0, 0, 0.111, 0.111 give {0, 0.111}. A value set and replaced
    // within a single frame is not seen.
    std::vector<float> bar{DataLoader::Instance().loadingFill};
    for (int frame = 0; frame < maxFrames && handle.IsRunning(); ++frame) {
      engine->RunFrame();
      if (DataLoader::Instance().loadingFill != bar.back()) bar.push_back(DataLoader::Instance().loadingFill);
    }
    // EXPECT and not ASSERT, because the function returns a value and the object must be destroyed
    // even when the frames ran out.
    EXPECT_FALSE(handle.IsRunning()) << "the download did not end";
    platform::Destroy(object);
    engine->RunFrame();
    return bar;
  }

  // Counts matching lines, not matches within a line. Being static, it can be handed as a plain
  // function pointer to TimesOfLog, which stands outside the fixture.
  static std::size_t LogCount(const std::string& text) {
    const auto lines = platform::RecentLogLines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  // Declared first and so destroyed last: the server and the engine are gone before the folder
  // holding their files is removed.
  TempDir home;
  std::string key;
  std::string iv;
  std::unique_ptr<ServerProcess> server;
  std::unique_ptr<platform::Engine> engine;
  FakePlayer player;
};

TEST_F(CatalogueDownloadTest, LoadsTheShippedCatalogueOutOfTheBundleWithTheBarInItsSteps) {
  const std::vector<float> bar = Download();
  std::vector<float> expected{0.0f};
  // Download drops repeated values, so equal neighbours in the load steps are dropped here too.
  // The vectors are then compared exactly, float by float, in order.
  for (float step : DataLoader::LoadSteps())
    if (step != expected.back()) expected.push_back(step);
  expected.push_back(0.777f);
  EXPECT_EQ(bar, expected);

  DataLoader& loader = DataLoader::Instance();
  EXPECT_TRUE(loader.catalogueComplete);
  EXPECT_EQ(StartupSteps::Instance().webRequest, nullptr);
  EXPECT_GT(loader.wrestlers.size(), 100u);
  EXPECT_TRUE(loader.matches.Contains(226));
  EXPECT_TRUE(loader.xfactors.Contains(808));
  EXPECT_FALSE(loader.thirds.empty());
  EXPECT_EQ(loader.achievements.size(), 130u);
  // The version is stored as the manifest's text, and the cached file is named after the same
  // version.
  EXPECT_EQ(platform::KeyValueStore::Instance().GetString("Hash128data", ""), "1");
  EXPECT_EQ(CachedVersions(), std::vector<std::string>{"1.zip"});
}

// The virtual times at which the log had said `text` once, twice, ... `count` times.
std::vector<double> TimesOfLog(platform::Engine& engine, const std::string& text, std::size_t count,
                               std::size_t (*logCount)(const std::string&)) {
  // Returns fewer than count times when 900 frames pass first, so callers check the size before
  // indexing. If the count rises from 1 to 3 in one frame, that frame's time is added twice. Lines
  // already in the log when it is called are credited to the first frame.
  std::vector<double> times;
  for (int frame = 0; frame < 900 && times.size() < count; ++frame) {
    engine.RunFrame();
    while (times.size() < std::min(count, logCount(text))) times.push_back(platform::Time());
  }
  return times;
}

TEST_F(CatalogueDownloadTest, ManifestWithBlanksIsAcceptedAndOneWithALetterAskedAgain) {
  // The server is already running. Overwriting the file in its content folder changes what the
  // next request gets, without a restart.
  WriteFile(Manifest(), "12a");
  platform::GameObject* object = platform::CreateObject("DataLoader");
  auto handle = object->AddComponent<Host>()->StartRoutine(StartupSteps::Instance().LoadXMLs());
  // Asked again after 0, 1, then 2 s, each on top of the frames the exchange takes.
  const auto times = TimesOfLog(*engine, "data.manifest: no usable version", 4, &LogCount);
  ASSERT_EQ(times.size(), 4u);
  // Four log lines give three gaps. Each longer gap may run half a second over its wait, and the
  // three windows do not overlap, so a skipped or repeated wait falls outside its own.
  EXPECT_LT(times[1] - times[0], 0.5);
  EXPECT_GE(times[2] - times[1], 1.0);
  EXPECT_LT(times[2] - times[1], 1.5);
  EXPECT_GE(times[3] - times[2], 2.0);
  EXPECT_LT(times[3] - times[2], 2.5);
  // A refused version leaves no trace in the store.
  EXPECT_FALSE(platform::KeyValueStore::Instance().HasKey("Hash128data"));
  EXPECT_TRUE(handle.IsRunning());

  // The blanks are kept in the stored text but not in the cached file's name: " 123 " is stored as
  // it stands and the file becomes 123.zip.
  WriteFile(Manifest(), " 123 ");
  for (int frame = 0; frame < 3000 && handle.IsRunning(); ++frame) engine->RunFrame();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(DataLoader::Instance().catalogueComplete);
  EXPECT_EQ(platform::KeyValueStore::Instance().GetString("Hash128data", ""), " 123 ");
  EXPECT_EQ(CachedVersions(), std::vector<std::string>{"123.zip"});
}

TEST_F(CatalogueDownloadTest, BundleThatDoesNotOpenIsAskedAgainUntilOneDoes) {
  // The manifest still names version 1, so the version is accepted and the failure comes at
  // opening the bundle.
  WriteFile(Content() / "iOS" / "data", "this is no zip archive");
  platform::GameObject* object = platform::CreateObject("DataLoader");
  auto handle = object->AddComponent<Host>()->StartRoutine(StartupSteps::Instance().LoadXMLs());
  const auto times = TimesOfLog(*engine, "Bundle data version 1 not obtained", 2, &LogCount);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_TRUE(handle.IsRunning());
  // Bytes that do not open must not stay in the cache, where the next attempt for version 1 could
  // find them.
  EXPECT_TRUE(CachedVersions().empty());
  EXPECT_TRUE(DataLoader::Instance().wrestlers.empty());

  // Replaces the unreadable bundle while the same routine is still waiting, so it recovers without
  // a new start.
  Publish(platform::ContentDir() / "catalogue");
  for (int frame = 0; frame < 3000 && handle.IsRunning(); ++frame) engine->RunFrame();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(DataLoader::Instance().catalogueComplete);
}

TEST_F(CatalogueDownloadTest, SameVersionComesFromTheCacheAndANewOneReplacesIt) {
  Download();
  ASSERT_EQ(CachedVersions(), std::vector<std::string>{"1.zip"});

  // With the server's bundle gone, only the cached copy can serve the same version.
  fs::remove(Content() / "iOS" / "data");
  // Without fresh singletons the lists and the complete flag of the first download would still be
  // there, and the checks below could pass on them.
  DataLoader::Instance() = DataLoader{};
  StartupSteps::Instance() = StartupSteps{};
  Download();
  EXPECT_TRUE(DataLoader::Instance().catalogueComplete);
  EXPECT_GT(DataLoader::Instance().wrestlers.size(), 100u);

  // A new version is downloaded, and the older cached copy removed once it is there.
  Publish(platform::ContentDir() / "catalogue");
  DataLoader::Instance() = DataLoader{};
  StartupSteps::Instance() = StartupSteps{};
  Download();
  EXPECT_TRUE(DataLoader::Instance().catalogueComplete);
  EXPECT_EQ(platform::KeyValueStore::Instance().GetString("Hash128data", ""), "2");
  EXPECT_EQ(CachedVersions(), std::vector<std::string>{"2.zip"});
}

TEST_F(CatalogueDownloadTest, OptionalFilesMissingTakeTheirFallbacks) {
  Download();
  // Flavors holds cards of several types from several files, so the full number is taken first to
  // show that the second load has fewer.
  const std::size_t allFlavors = DataLoader::Instance().flavors.size();
  Publish(
      CatalogueWithout({"merch.xml", "feuds.xml", "blood.xml", "third.xml", "achievements.xml", "factionnames.xml"}));
  DataLoader::Instance() = DataLoader{};
  StartupSteps::Instance() = StartupSteps{};
  Download();

  DataLoader& loader = DataLoader::Instance();
  // Leaving out these six files does not cost completeness, unlike the required matches.xml in the
  // tests below.
  EXPECT_TRUE(loader.catalogueComplete);
  EXPECT_LT(loader.flavors.size(), allFlavors);
  for (const auto& [id, card] : loader.flavors) {
    EXPECT_NE(card->cardType, CardType::MERCH) << id;
    EXPECT_NE(card->cardType, CardType::FACTION_FEUD) << id;
    EXPECT_NE(card->cardType, CardType::BLOOD_FEUD) << id;
  }
  EXPECT_TRUE(loader.thirds.empty());
  EXPECT_TRUE(loader.achievements.empty());
  // Stops the test when the list is empty, since front() on an empty container is undefined. The
  // faction names have a built-in fallback, where the thirds and achievements simply stay empty.
  ASSERT_FALSE(loader.factionNames.empty());
  EXPECT_EQ(loader.factionNames.front(), "The Iron Assembly");
}

TEST_F(CatalogueDownloadTest, DamagedRequiredFileLeavesTheCatalogueIncompleteButLoadsTheRest) {
  const fs::path dir = CatalogueWithout({"matches.xml"});
  // Well formed up to the point where it ends: the card and data-set elements are not closed.
  WriteFile(dir / "matches.xml", "<data-set><card><Card>226</Card>");
  Publish(dir);
  Download();
  DataLoader& loader = DataLoader::Instance();
  EXPECT_FALSE(loader.catalogueComplete);
  // Card 226 is not kept although its number can be read before the cut: a damaged file gives no
  // cards at all.
  EXPECT_TRUE(loader.matches.empty());
  EXPECT_GT(loader.wrestlers.size(), 100u);
  EXPECT_FALSE(loader.xfactors.empty());
}

TEST_F(CatalogueDownloadTest, MatchDiscountIsAppliedAtTheEndOnceItsCodeIsRedeemed) {
  // Set before the download, because the discount is applied at the download's end.
  platform::KeyValueStore::Instance().SetBool("UsedInternalCheatPEBBLEHOLSTER", true);
  Download();
  std::ifstream in(platform::ContentDir() / "catalogue" / "matches.xml");
  // The extra parentheses keep this from being read as a function declaration. The file is parsed
  // apart from the loader, so the cards in printed still carry undiscounted prices.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto printed = MatchCardCollection::Load(text);
  ASSERT_TRUE(printed);
  ASSERT_FALSE(printed->empty());
  for (const auto& [id, card] : *printed)
    EXPECT_EQ((**DataLoader::Instance().matches.Find(id)).costToPlay, VenueBaseCard::DiscountedRent(card->costToPlay))
        << id;
  EXPECT_TRUE(DataLoader::Instance().matchChanged);
}

// A reconnect or a restore runs start-up again in the same run: each catalogue it loads carries
// printed prices, and each gets the discount once.
TEST_F(CatalogueDownloadTest, MatchDiscountHoldsForEveryCatalogueLoadedInTheRun) {
  platform::KeyValueStore::Instance().SetBool("UsedInternalCheatPEBBLEHOLSTER", true);
  DataLoader& loader = DataLoader::Instance();
  // The singletons are left alone between the rounds, unlike in the cache tests, so anything that
  // remembers an earlier discount is carried into the next load.
  for (int load = 0; load < 3; ++load) {
    Download();
    ASSERT_TRUE(loader.catalogueComplete) << load;
    const auto* match = loader.matches.Find(227);
    ASSERT_NE(match, nullptr);
    // 600 less a tenth is 540. A discount applied twice would give 486, and one skipped on a later
    // load would leave 600.
    EXPECT_EQ((**match).costToPlay, 540) << "load " << load << " (printed 600)";
    EXPECT_TRUE(loader.matchChanged);
    loader.UpdateMatchCheats();
    EXPECT_EQ((**match).costToPlay, 540) << "a second call on the same cards";
  }
}

TEST_F(CatalogueDownloadTest, ReconnectUnloadsTheBundleAndRebuildsTheFirstScene) {
  int built = 0;
  engine->Scenes().Register(0, "Main", [&] { ++built; });
  Download();
  // The bundle stays loaded after a download, which is what makes its unloading below visible.
  ASSERT_TRUE(platform::Bundles::IsLoaded("data"));
  StartupSteps::Reconnect();
  // One frame is enough for the first scene to be built again, and the counter shows that it is
  // built once.
  engine->RunFrame();
  EXPECT_FALSE(platform::Bundles::IsLoaded("data"));
  EXPECT_FALSE(platform::Bundles::LoadText("allwrestlers.xml").has_value());
  EXPECT_EQ(built, 1);
}

// The support key's copy belongs to the support screen (tests/shell/entry_screens_test.cpp).
TEST_F(CatalogueDownloadTest, TheStorePageOpensThroughItsSetting) {
  StartupSteps::OpenStore();
  EXPECT_EQ(LogCount("store.page_url is missing"), 1u);
  // The first call, without a setting, logs the missing key. The second reaches the link itself,
  // which a headless engine logs and does not open.
  platform::Settings::Override("store.page_url", "https://store.example.com/tuvex");
  StartupSteps::OpenStore();
  EXPECT_EQ(LogCount("link not opened (headless): "), 1u);
}

// The whole start-up of the content loader's scene object against the same server.
class StartupSequenceTest : public CatalogueDownloadTest {
 protected:
  void SetUp() override {
    CatalogueDownloadTest::SetUp();
    // The callback captures this fixture and writes to its list, so TearDown unregisters it before
    // anything else is taken down.
    UIControllerSeam::open.Register([this](std::string_view screen) { opened.emplace_back(screen); });
    TutorialState::Instance().running = false;
  }
  void TearDown() override {
    UIControllerSeam::open.Unregister();
    TutorialState::Instance() = {};
    CatalogueDownloadTest::TearDown();
  }

  // Runs start-up until a screen opens; the bar's values frame by frame.
  std::vector<float> RunStartup(int maxFrames = 3000) {
    // No routine is started by hand: the component begins start-up itself once frames run. Unlike
    // in Download, the object stays alive, so frames run after this call carry on with it.
    platform::CreateObject("DataLoader")->AddComponent<DataLoaderObject>();
    std::vector<float> bar{DataLoader::Instance().loadingFill};
    for (int frame = 0; frame < maxFrames && opened.empty(); ++frame) {
      engine->RunFrame();
      if (DataLoader::Instance().loadingFill != bar.back()) bar.push_back(DataLoader::Instance().loadingFill);
    }
    return bar;
  }

  static std::vector<std::string> BarLog() {
    std::vector<std::string> values;
    for (const std::string& line : platform::RecentLogLines()) {
      const auto at = line.find("Loading bar at ");
      // 15 is the length of "Loading bar at ", so "Loading bar at 0.111" gives "0.111".
      if (at != std::string::npos) values.push_back(line.substr(at + 15));
    }
    return values;
  }

  std::vector<std::string> opened;
};

TEST_F(StartupSequenceTest, FreshInstallPassesEveryBarStepAndOpensTheMainMenu) {
  const std::vector<float> bar = RunStartup();
  ASSERT_EQ(opened, std::vector<std::string>{"Main"});
  // The log goes from 0.111 straight to 0.777. The catalogue's own steps between them appear only
  // in the frame-by-frame values.
  EXPECT_EQ(BarLog(), (std::vector<std::string>{"0", "0.0555", "0.111", "0.777", "0.8325", "0.888", "1"}));
  // Frame by frame the bar never goes back and passes the catalogue's steps.
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
  for (float step : DataLoader::LoadSteps()) EXPECT_NE(std::find(bar.begin(), bar.end(), step), bar.end()) << step;
  EXPECT_EQ(bar.back(), 1.0f);

  DataLoader& loader = DataLoader::Instance();
  EXPECT_TRUE(loader.IsStartupFinished());
  EXPECT_TRUE(loader.HasServerTime());
  EXPECT_TRUE(loader.catalogueComplete);
  EXPECT_TRUE(StartupSteps::Instance().socialState);
  EXPECT_FALSE(loader.finishers.empty());
  // Both brands' show pictures, one for each of the 24 show types.
  ASSERT_EQ(loader.showsIcon.size(), 24u);
  ASSERT_EQ(loader.secondShowIcon.size(), 24u);
  for (int32_t type = 0; type < 24; ++type) {
    EXPECT_FALSE(loader.showsIcon[static_cast<std::size_t>(type)].empty()) << type;
    EXPECT_FALSE(loader.secondShowIcon[static_cast<std::size_t>(type)].empty()) << type;
    EXPECT_NE(loader.showsIcon[static_cast<std::size_t>(type)], loader.secondShowIcon[static_cast<std::size_t>(type)]);
  }
  // A fresh install: the server knows no such account, so the sibling game is asked; no messages.
  EXPECT_EQ(LogCount("player_check.php gave no usable answer"), 1u);
  EXPECT_TRUE(loader.inbox.empty());
  EXPECT_EQ(loader.unreadCount, 0);
}

TEST_F(StartupSequenceTest, NewerServerVersionStopsOnTheUpdateScreenBeforeServerTime) {
  // Set before start-up runs, so the version check meets it on its first request.
  Operator({"set-version", "9.0"});
  RunStartup();
  EXPECT_EQ(opened, std::vector<std::string>{"GameVersion"});
  // One more second's worth of frames shows that start-up stays stopped: no further screen opens
  // and the bar remains at 0.
  engine->RunFrames(60);
  DataLoader& loader = DataLoader::Instance();
  EXPECT_FALSE(loader.HasServerTime());
  EXPECT_TRUE(loader.wrestlers.empty());
  EXPECT_EQ(loader.loadingFill, 0.0f);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(StartupSequenceTest, FocusChangesDoNothingBeforeTheBarIsFull) {
  // The newer server version is used here only to hold the bar at 0 while the focus changes.
  Operator({"set-version", "9.0"});
  RunStartup();
  engine->SetFocus(false);
  engine->RunFrame();
  engine->SetFocus(true);
  engine->RunFrames(5);
  // This line would be logged if regaining focus reached the inbox poller, so a count of 0 shows
  // that the change was ignored.
  EXPECT_EQ(LogCount("Inbox poller not built yet"), 0u);
}

TEST(RetryWaitTest, GrowsByASecondUpToFive) {
  RetryWait wait;
  // Eight calls cover the first wait of 0, the climb and three calls at the limit.
  std::vector<double> waits;
  for (int i = 0; i < 8; ++i) waits.push_back(wait.Next());
  EXPECT_EQ(waits, (std::vector<double>{0, 1, 2, 3, 4, 5, 5, 5}));
}

}  // namespace

namespace {

TEST_F(CatalogueDownloadTest, ABundleMissingCatalogueFilesLeavesTheCompleteCachedCopy) {
  Download();
  ASSERT_TRUE(DataLoader::Instance().catalogueComplete);
  ASSERT_EQ(CachedVersions(), std::vector<std::string>{"1.zip"});
  // Well formed, so it opens and is cached, but without a file the catalogue needs.
  Publish(CatalogueWithout({"matches.xml"}));
  DataLoader::Instance() = DataLoader{};
  StartupSteps::Instance() = StartupSteps{};
  Download();
  EXPECT_FALSE(DataLoader::Instance().catalogueComplete);
  const auto cached = CachedVersions();
  // Looks for 1.zip alone and leaves open whether version 2 is cached beside it.
  EXPECT_NE(std::find(cached.begin(), cached.end(), "1.zip"), cached.end()) << "the complete copy was deleted";
  EXPECT_EQ(LogCount("version 2 is incomplete; the older cached versions are kept"), 1u);
}

}  // namespace
