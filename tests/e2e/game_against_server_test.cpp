// The game's server routines against the real tuvex-server: each test starts it the way the game
// does (EmbeddedServer, a free loopback port, a fresh database in a folder of its own) and checks
// both what the game made of the answers and what the server stored. The last test runs the game
// executable itself, which must bring its own server up and down.
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/session/BookingSession.h"
#include "online/CloudSaveForm.h"
#include "online/DataLoaderObject.h"
#include "online/EmbeddedServer.h"
#include "online/GameController.h"
#include "online/ServerForm.h"
#include "online/ServerRequest.h"
#include "online/ServerUpload.h"
#include "online/StartupSteps.h"
#include "online/TokenReport.h"
#include "platform/codecs/Json.h"
#include "platform/engine/RoutineScheduler.h"
#include "player/CloudSaveTexts.h"
#include "player/CloudShowList.h"
#include "player/PlayerController.h"
#include "player/ShowListText.h"
#include "results/UIResult.h"
#include "support/child_process.h"
#include "support/online_game.h"
#include "support/server_db.h"
#include "support/temp_dir.h"

namespace {

using namespace tuvex;
using namespace tuvex::test;

constexpr int64_t SERVER_CLOCK = 1'700'000'000;

// Sets environment variables for the length of one test and puts the old values back.
class ScopedEnvironment {
 public:
  ~ScopedEnvironment() {
    for (const auto& [name, old] : saved_) {
      if (old) {
        setenv(name.c_str(), old->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  void Set(const std::string& name, const std::string& value) {
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// Every upload the game root starts, the full upload last (so that the main record ends as its form).
using UploadStarter = platform::RoutineHandle (GameController::*)();
constexpr UploadStarter UPLOAD_STARTERS[] = {&GameController::SaveSecond,
                                             &GameController::SaveBothFeds,
                                             &GameController::SaveSecondWrestlers,
                                             &GameController::SaveSecondPurchase,
                                             &GameController::SaveManagerFocus,
                                             &GameController::SaveShop,
                                             &GameController::SaveTeams,
                                             &GameController::SaveFinishers,
                                             &GameController::SaveFeds,
                                             &GameController::SavePromo,
                                             &GameController::Save};

class GameAgainstServerTest : public OnlineGameTest {
 protected:
  void SetUp() override {
    // The server reads no settings of the user's, and keeps its clock still for exact times.
    environment.Set("XDG_CONFIG_HOME", (dir / "config").string());
    environment.Set("XDG_DATA_HOME", (dir / "data").string());
    environment.Set("TUVEX_SERVER_CLOCK", std::to_string(SERVER_CLOCK));
    OnlineGameTest::SetUp();
    // The server enciphers the promo list with the pair the game deciphers it with.
    environment.Set("TUVEX_CIPHER_KEY", platform::Settings::GetString("cipher.key"));
    environment.Set("TUVEX_CIPHER_IV", platform::Settings::GetString("cipher.iv"));
    // The development defaults, as the build's own deploy.ini has them.
    std::ofstream(dir / "deploy.ini") << "[server]\n"
                                         "base_url = http://127.0.0.1:8480/Tuvex/\n"
                                         "first_sibling_url = http://127.0.0.1:8480/Pellor/\n"
                                         "second_sibling_url = http://127.0.0.1:8480/Quenby/\n"
                                         "content_url = http://127.0.0.1:8480/Tuvex54/\n";
    platform::Settings::LoadFiles({dir / "deploy.ini"});
    server = EmbeddedServer::Start(TUVEX_SERVER_BINARY, ServerFolder());
    ASSERT_NE(server, nullptr) << "tuvex-server did not come up";
  }

  void TearDown() override {
    server.reset();
    OnlineGameTest::TearDown();
  }

  std::filesystem::path ServerFolder() const { return dir / "server"; }
  std::filesystem::path Database() const { return ServerFolder() / "tuvex-server.sqlite"; }

  // An operator command of the server on the same database, as the README gives it.
  void Operator(std::vector<std::string> words) {
    std::vector<std::string> args = {TUVEX_SERVER_BINARY, "--db", Database().string(), "--content",
                                     (ServerFolder() / "content").string()};
    args.insert(args.end(), words.begin(), words.end());
    const ChildResult run = RunToEnd(args, EnvironmentWithout({}), dir / "operator.out");
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }

  platform::RoutineHandle Run(platform::Component* owner, platform::Routine routine) {
    return platform::StartRoutine(owner, std::move(routine));
  }

  void RunOut(const platform::RoutineHandle& routine, double seconds = 60) {
    const double end = platform::Time() + seconds;
    while (routine.IsRunning() && platform::Time() < end) Frame();
    ASSERT_FALSE(routine.IsRunning());
  }

  // The rival-federation upload of this or another device: a small upload that carries
  // "LastDevice", so the server checks who holds the account.
  static ServerUpload FedsUpload(std::string draft, std::string_view device) {
    ServerUpload upload;
    upload.requests.push_back({.page = "player_feds.php",
                               .form =
                                   [draft, device = std::string(device)] {
                                     return ServerForm()
                                         .PlayerID()
                                         .SupportID()
                                         .Text("Fed1DraftCards", draft)
                                         .Enciphered("Fed2DraftCards", "7,8")
                                         .Enciphered("Fed3DraftCards", "")
                                         .Number("Power", 3)
                                         .Text("LastDevice", device);
                                   },
                               .testsDisconnect = true});
    return upload;
  }

  // The main record the server gives back to "player_get.php", as the restore on the device
  // reads it (which makes that device the account's).
  platform::Json::Value StoredRecord(std::string_view device) {
    ServerRequest get = ServerRequest::Post(ServerSite::TUVEX, "player_get.php",
                                            ServerForm().PlayerID().Text("LastDevice", device).GetFields(), 8u << 20);
    while (!get.IsDone()) Frame();
    EXPECT_TRUE(get.IsUsable()) << get.Error();
    const auto parsed = platform::Json::Parse(get.Text());
    if (!parsed || !parsed->is_array() || parsed->empty()) return {};
    return (*parsed)[0];
  }

  // A finished show at the home venue: one world title match, won by wrestler 2.
  static std::shared_ptr<Show> PlayedTitleShow() {
    auto show = std::make_shared<Show>();
    show->venueCard = 288;
    show->showRating = 3.35f;
    Segment match;
    match.cardIDs = {226, 0, 2, 0, 3};
    match.isTitleMatch = true;
    match.titleMatchType = Segment::TitleMatchType::WORLD;
    match.winnerIDs = {2};
    match.segmentRating = 3.5f;
    show->segments.push_back(match);
    show->showFinished = true;
    return show;
  }

  TempDir dir;
  ScopedEnvironment environment;
  std::unique_ptr<EmbeddedServer> server;
};

TEST_F(GameAgainstServerTest, ServerTimeAndThePromoListComeFromTheServer) {
  Operator({"promo", "add", "FROSTPINE", "--slot", "1"});
  auto* loader = platform::CreateObject("DataLoader")->AddComponent<DataLoaderObject>();
  Frame();
  Advance(10);
  RunOut(Run(loader, StartupSteps::Instance().GetTime()));
  RunOut(Run(loader, StartupSteps::Instance().GetCheat()));
  EXPECT_EQ(DataLoader::Instance().dynamic, (std::vector<std::string>{"FROSTPINE"}));
  Advance(30 - platform::RealtimeSinceStartup());
  // Fetched about ten seconds in, from a server whose clock stands still: twenty seconds on.
  EXPECT_NEAR(static_cast<double>(DataLoader::Instance().ServerTime()), SERVER_CLOCK + 20, 1);

  // A code listed while the game runs reaches it with the next poll.
  Operator({"promo", "add", "PEBBLE", "--slot", "2"});
  loader->StartCheckForData();
  Advance(4.1);
  EXPECT_EQ(DataLoader::Instance().dynamic, (std::vector<std::string>{"FROSTPINE", "PEBBLE"}));
}

TEST_F(GameAgainstServerTest, UploadsAndTheDeviceCheckFollowWhicheverDeviceSavedLast) {
  GameController* root = AddRoot();
  auto* loader = platform::CreateObject("DataLoader")->AddComponent<DataLoaderObject>();
  Frame();
  RunOut(Run(loader, StartupSteps::Instance().GetTime()));
  root->Init();
  Advance(6.5);
  EXPECT_TRUE(opened.empty()) << "an account the server does not know is answered null";

  // An enciphered value with "+", "/" and "=" is kept exactly as it was sent.
  std::string draft;
  for (int i = 0; i < 1000 && !(draft.find('+') != std::string::npos && draft.find('/') != std::string::npos); ++i)
    draft = Helper::Encrypt("9989,9990," + std::to_string(i));
  ASSERT_NE(draft.find('+'), std::string::npos);
  ASSERT_NE(draft.find('/'), std::string::npos);
  ASSERT_NE(draft.find('='), std::string::npos);
  RunOut(root->StartUpload(FedsUpload(draft, THIS_DEVICE)));
  EXPECT_TRUE(LogContains("player_feds.php answered: ok"));
  EXPECT_NEAR(static_cast<double>(GameController::LastUpdate()),
              static_cast<double>(DataLoader::Instance().ServerTime()), 1);
  const platform::Json::Value record = StoredRecord(THIS_DEVICE);
  EXPECT_EQ(platform::Json::Text(record, "Fed1DraftCards"), draft);
  EXPECT_EQ(Helper::Decrypt(platform::Json::Text(record, "Fed2DraftCards")), "7,8");
  EXPECT_EQ(platform::Json::Text(record, "PlayerID"), ACCOUNT);

  // The device check hears this device named: nothing changes.
  Advance(66);
  EXPECT_TRUE(opened.empty());

  // Another device takes the account over; this device's next upload is refused with
  // "disconnect", which the game shows and still marks.
  ServerRequest claim = ServerRequest::Post(ServerSite::TUVEX, "player_update.php",
                                            ServerForm().PlayerID().Text("LastDevice", OTHER_DEVICE).GetFields());
  while (!claim.IsDone()) Frame();
  ASSERT_TRUE(claim.IsUsable()) << claim.Error();
  GameController::SetLastUpdate(0);
  RunOut(root->StartUpload(FedsUpload(Helper::Encrypt("1"), THIS_DEVICE)));
  EXPECT_TRUE(LogContains("player_feds.php answered: disconnect"));
  EXPECT_EQ(opened, (std::vector<std::string>{"GameCenter"}));
  EXPECT_EQ(reconnectLabel, GameController::LOST_CONNECTION);
  EXPECT_GT(GameController::LastUpdate(), 0);
  // The other device restores: the refused upload stored nothing.
  EXPECT_EQ(platform::Json::Text(StoredRecord(OTHER_DEVICE), "Fed1DraftCards"), draft);

  // The next device check names the other device and stops the root's routines.
  Advance(66);
  EXPECT_EQ(opened, (std::vector<std::string>{"GameCenter", "GameCenter"}));
  EXPECT_EQ(engine->Routines().RunningCount(root), 0u);
}

TEST_F(GameAgainstServerTest, TokenEventsAreRecordedByTheServer) {
  GameController* root = AddRoot();
  root->Player().SetTokens(7);
  tutorial = true;  // reported in the tutorial too
  TokenReport::Send(root->Player(), "Promote");
  Advance(1);
  root->Player().SetTokens(9);
  TokenReport::Send(root->Player(), "Gift");
  Advance(1);
  SignIn("");
  TokenReport::Send(root->Player(), "TradeToken");  // without an account: nothing
  Advance(1);
  server.reset();
  const auto rows =
      Query(Database(), "SELECT support_id, event, earning, tokens, cash, cards, device FROM token_events ORDER BY id");
  const std::string cards = std::to_string(root->Player().MyCards().size());
  const std::string cash = std::to_string(root->Player().Cash());
  const std::string key = "4c051014bc8761ac192a2ca027272d74";  // the support key of ACCOUNT
  const std::string model = platform::Device::Model();
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{key, "Promote", "0", "7", cash, cards, model},
                                                         {key, "Gift", "0", "9", cash, cards, model}}));
}

// The game run as a player runs it, with no settings of its own: its server comes up before the
// first frame, answers the game, and is gone when the game has quit.
TEST(GameExecutableTest, BringsItsOwnServerUpAndDown) {
  TempDir dir;
  std::ofstream(dir / "script.txt") << "assert-log answers on 127.0.0.1\n"
                                       "wait-until net-idle 5\n";
  std::vector<std::string> env = EnvironmentWithout({"TUVEX_", "XDG_"});
  env.push_back("XDG_CONFIG_HOME=" + (dir / "config").string());
  env.push_back("XDG_DATA_HOME=" + (dir / "data").string());
  if (const char* content = std::getenv("TUVEX_CONTENT_DIR"))
    env.push_back(std::string("TUVEX_CONTENT_DIR=") + content);
  const ChildResult run = RunToEnd({TUVEX_GAME_BINARY, "--headless", "--data-dir", (dir / "game").string(), "--script",
                                    (dir / "script.txt").string()},
                                   env, dir / "game.out");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::ifstream logFile(dir / "game" / "tuvex.log");
  const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  std::smatch started;
  ASSERT_TRUE(
      std::regex_search(log, started, std::regex(R"(local tuvex-server \(pid (\d+)\) answers on 127\.0\.0\.1:\d+)")))
      << log;
  EXPECT_NE(log.find("local tuvex-server stopped"), std::string::npos) << log;
  const pid_t pid = static_cast<pid_t>(std::stol(started[1].str()));
  ASSERT_GT(pid, 0);
  EXPECT_EQ(kill(pid, 0), -1) << "the server outlived the game";
  EXPECT_EQ(errno, ESRCH);
  EXPECT_TRUE(std::filesystem::exists(dir / "game" / "server" / "tuvex-server.sqlite"));
  EXPECT_FALSE(std::filesystem::exists(dir / "game" / "server" / "tuvex-server.port"));
}

}  // namespace

namespace {

// A record's fields as the server's database holds them, by record number, in the order stored.
std::vector<std::pair<std::string, std::string>> RecordFields(const std::filesystem::path& db, int record) {
  std::vector<std::pair<std::string, std::string>> fields;
  for (const auto& row :
       Query(db,
             "SELECT f.name, CAST(substr(f.value, 1, f.length) AS TEXT) FROM record_fields f "
             "JOIN accounts a ON a.id = f.account_id WHERE a.player_id = '" +
                 std::string(ACCOUNT) + "' AND f.record = " + std::to_string(record) + " ORDER BY f.rowid"))
    fields.emplace_back(row[0], row[1]);
  return fields;
}

std::string FieldOf(const std::vector<std::pair<std::string, std::string>>& fields, std::string_view name) {
  for (const auto& [key, value] : fields)
    if (key == name) return value;
  return "<missing>";
}

// A show committed on the results screen uploads the save once the commit is kept: the server
// holds the cash the show paid.
TEST_F(GameAgainstServerTest, ACommittedShowUploadsTheSaveWithItsNewCash) {
  GameController* root = AddRoot();
  auto* loader = platform::CreateObject("DataLoader")->AddComponent<DataLoaderObject>();
  Frame();
  RunOut(Run(loader, StartupSteps::Instance().GetTime()));
  root->Init();
  Advance(6.5);
  PlayerController& p = root->Player();
  p.SetCash(1000);
  auto show = PlayedTitleShow();
  show->showEarnings = 500;
  show->xfactorEarnings = 100;
  p.MyShows().push_back(show);
  BookingSession::Instance().week = Week(0, 0);
  auto* results = platform::CreateObject("Results")->AddComponent<UIResult>();
  results->SetResultsData(true);
  EXPECT_EQ(p.Cash(), 1600);
  Advance(3);
  EXPECT_TRUE(opened.empty()) << "no upload was refused";
  BookingSession::Instance().week.reset();
  server.reset();
  EXPECT_EQ(Helper::Decrypt(FieldOf(RecordFields(Database(), 1), "Cash")), "1600");
}

TEST_F(GameAgainstServerTest, EveryCloudUploadArrivesWithTheTextTheGameBuilt) {
  GameController* root = AddRoot();
  auto* loader = platform::CreateObject("DataLoader")->AddComponent<DataLoaderObject>();
  Frame();
  RunOut(Run(loader, StartupSteps::Instance().GetTime()));
  root->Init();
  PlayerController& p = root->Player();

  // A short game: cards bought, a title match played, a finisher trained, shop slots and a bonus
  // segment bought, an inbox message opened, the second brand's record and calendar saved.
  for (int32_t id : {2, 3, 571, 276})
    if (const auto card = p.GetCard(id); !card) {
      if (const auto* wrestler = DataLoader::Instance().wrestlers.Find(id)) p.AddCard(*wrestler);
      if (const auto* venue = DataLoader::Instance().venues.Find(id)) p.AddCard(*venue);
    }
  auto show = PlayedTitleShow();
  p.MyShows().push_back(show);
  p.SaveMyShows();
  p.SaveMyCalendar();
  p.SaveMyCards();
  p.MyFinishers()["Lantern Dive2"] = {40, 2};
  p.SaveMyFinishers();
  p.AddCash(2500);
  Store().SetBool("AddSegment11", true);
  for (int i = 0; i < 9; ++i) Store().SetInt("StoreIDs" + std::to_string(i), 100 + i);
  Store().SetBytes("StorePurchases", {1, 0, 0, 0, 0, 0, 0, 0, 1});
  Store().SetBytes("RewardsViewed", {1, 1, 0, 0, 0, 0, 0, 0});
  Store().SetInt("PremiumID", 843);
  DataLoader::Instance().inbox = {Inbox{.id = 1700000001}, Inbox{.id = 1700000002}};
  Store().SetBool("Inbox1700000002", true);
  Store().SetString("SECONDMyVantorCalendar", Helper::Serialize(Calendar(1990)));
  Store().SetString("SFed", "the second brand's record");
  root->UpdatePromo("PromoShow");

  // Every starter, one after another; the full upload goes last, so the main record is its form.
  for (const UploadStarter starter : UPLOAD_STARTERS) {
    const auto upload = ((*root).*starter)();
    ASSERT_TRUE(upload.IsValid());
    RunOut(upload);
  }
  Advance(2);  // the shop upload the unlock starts
  EXPECT_TRUE(opened.empty()) << "no upload was refused";
  const ServerForm built = CloudSaveForm::Build(p, CloudSaveForm::FULL_FIELDS).value();
  const std::string finishers = p.GetFinishersString();
  const std::string secondChampions = p.GetFedChampionsString(false);
  server.reset();

  // The main record: field for field the full upload's form.
  const auto main = RecordFields(Database(), 1);
  for (const auto& [name, value] : built.GetFields()) EXPECT_EQ(FieldOf(main, name), value) << name;
  EXPECT_EQ(main.size(), built.GetFields().size());
  EXPECT_EQ(Helper::Decrypt(FieldOf(main, "Cards")), p.GetCardsString());
  EXPECT_EQ(Helper::Decrypt(FieldOf(main, "StoreIDs")), "100,101,102,103,104,105,106,107,108");
  EXPECT_EQ(Helper::Decrypt(FieldOf(main, "Inboxes")), "0,1");
  EXPECT_EQ(Helper::Decrypt(FieldOf(main, "InboxesID")), "1700000001,1700000002");
  const auto shows = CloudShowList::Read(FieldOf(main, "Shows"), CloudShowList::Kind::MAIN);
  ASSERT_TRUE(shows);
  ASSERT_EQ(shows->size(), 1u);
  EXPECT_FLOAT_EQ((*shows)[0]->showRating, 3.4f);
  EXPECT_EQ((*shows)[0]->segments[0].team2IDs, std::vector<int32_t>{3});

  // The second brand's record: its calendar, record and holders as the upload of both brands
  // sent them, the support key from the second-brand upload before it.
  const auto second = RecordFields(Database(), 2);
  EXPECT_EQ(FieldOf(second, "Calendar"), CloudSaveTexts::WriteCalendar(Calendar(1990)));
  EXPECT_EQ(Helper::Decrypt(FieldOf(second, "Fed")), "the second brand's record");
  EXPECT_EQ(FieldOf(second, "Wait"), "0");
  EXPECT_EQ(Helper::Decrypt(FieldOf(second, "Champions")), secondChampions);
  EXPECT_EQ(FieldOf(second, "SupportID"), GameController::SupportKey());
  EXPECT_EQ(FieldOf(second, "LastDevice"), THIS_DEVICE);

  EXPECT_EQ(Helper::Decrypt(FieldOf(RecordFields(Database(), 3), "Purchase")), "1");
  const auto seven = RecordFields(Database(), 4);
  EXPECT_EQ(Helper::Decrypt(FieldOf(seven, "SevenIDs")), "843");
  EXPECT_EQ(Helper::Decrypt(FieldOf(seven, "AdsIDs")), "1,1,0,0,0,0,0,0");
  EXPECT_EQ(Helper::Decrypt(FieldOf(RecordFields(Database(), 5), "Finishers")), finishers);
  EXPECT_NE(finishers.find("Lantern Dive2,2,40."), std::string::npos);
  EXPECT_EQ(Helper::Decrypt(FieldOf(RecordFields(Database(), 6), "CData")), "0,0,0,0,0");

  // The sibling game keeps the counters as sent.
  const auto promo = Query(Database(), "SELECT fields FROM sibling_records WHERE kind = 3");
  ASSERT_EQ(promo.size(), 1u);
  const auto counters = platform::Json::Parse(promo[0][0]);
  ASSERT_TRUE(counters);
  EXPECT_EQ(Helper::Decrypt(platform::Json::Text(*counters, "Promo")), "1,0,0,0,1,0,0,0,0,0,0");
}

// With a cipher setting the game cannot use, no upload goes out at all: the server keeps the
// last whole copy, never one with its enciphered fields emptied.
TEST_F(GameAgainstServerTest, AnUnusableCipherSettingSendsNothingAndTheCloudCopyStaysWhole) {
  GameController* root = AddRoot();
  auto* loader = platform::CreateObject("DataLoader")->AddComponent<DataLoaderObject>();
  Frame();
  RunOut(Run(loader, StartupSteps::Instance().GetTime()));
  root->Init();
  PlayerController& p = root->Player();
  p.AddCash(2500);
  p.SaveMyCalendar();
  Store().SetString("SECONDMyVantorCalendar", Helper::Serialize(Calendar(1990)));
  RunOut(root->Save());
  const ServerForm saved = CloudSaveForm::Build(p, CloudSaveForm::FULL_FIELDS).value();
  const int32_t savedCash = p.Cash();

  const std::string key = platform::Settings::GetString("cipher.key");
  platform::Settings::Override("cipher.key", "not a key");
  Helper::ReloadCipherSettings();
  p.AddCash(1000);
  platform::ClearLogRing();
  for (const UploadStarter starter : UPLOAD_STARTERS) {
    const auto upload = ((*root).*starter)();
    ASSERT_TRUE(upload.IsValid());
    RunOut(upload);
  }
  Advance(2);
  // Each upload says once which field stopped it, not once per field.
  const auto lines = platform::RecentLogLines();
  const auto stops = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("cannot be enciphered: nothing of this upload is sent") != std::string::npos;
  });
  EXPECT_EQ(stops, static_cast<long>(std::size(UPLOAD_STARTERS)));
  platform::Settings::Override("cipher.key", key);
  Helper::ReloadCipherSettings();
  server.reset();

  // Only the first upload's two records are there, the main one as it was sent.
  const auto records = Query(Database(), "SELECT DISTINCT f.record FROM record_fields f ORDER BY f.record");
  EXPECT_EQ(records, (std::vector<std::vector<std::string>>{{"1"}, {"6"}}));
  const auto main = RecordFields(Database(), 1);
  EXPECT_EQ(main.size(), saved.GetFields().size());
  for (const auto& [name, value] : saved.GetFields()) EXPECT_EQ(FieldOf(main, name), value) << name;
  EXPECT_EQ(Helper::Decrypt(FieldOf(main, "Cash")), std::to_string(savedCash));
  EXPECT_TRUE(Query(Database(), "SELECT fields FROM sibling_records").empty()) << "the counters were not sent";
}

class RestoreHost : public platform::Component {};

// Play, upload, lose the local store, start again: the account check restores the server's copy,
// and every value the cloud carries is back as it was.
TEST_F(GameAgainstServerTest, AWipedDeviceGetsTheWholeCareerBackFromTheServer) {
  GameController* root = AddRoot();
  auto* host = platform::CreateObject("Loader")->AddComponent<RestoreHost>();
  RunOut(Run(host, StartupSteps::Instance().GetTime()));
  root->Init();
  PlayerController& p = root->Player();

  // A short career: cards with progress, a played title match, a house show, a trained finisher,
  // the stables, shop slots, bought extras, a streak, read messages, a second brand, the ad
  // ladder and a used promo code.
  for (int32_t id : {2, 3, 571, 276}) p.AddCard(DataLoader::Instance().GetCard(id));
  auto* braek = dynamic_cast<WrestlerBaseCard*>(p.GetCard(2).get());
  ASSERT_NE(braek, nullptr);
  braek->currentStats.SkillBase = 33;
  braek->currentCharacterStatus = WrestlerBaseCard::Status::Main_Eventer;
  auto show = PlayedTitleShow();
  p.MyShows().push_back(show);
  auto house = std::make_shared<Show>(*show);
  house->id = 4;
  p.HouseShows().push_back(house);
  p.SaveMyShows();
  p.SaveHouseShows();
  p.Calendar() = Calendar(1980);
  p.SaveMyCalendar();
  p.SaveMyCards();
  p.MyFinishers()["Lantern Dive2"] = {40, 2};
  p.SaveMyFinishers();
  p.Stables()[0].name = "The Lanterns";
  p.Stables()[0].members = {2, 3, 0, 0, 0, 0};
  p.SaveMyStables();
  p.SetCash(123456);
  p.SetTokens(12);
  p.SetGimmicks(5);
  p.SetYear(1);
  p.SetMonth(4);
  Store().SetInt("CHAMPIONWORLD", 2);
  Store().SetBool("AddSegment11", true);
  Store().SetBool("AddRosterTable21", true);
  Store().SetInt("Streak", 40);
  Store().SetInt("StreakDays", 9);
  Store().SetBool("Claimed5", true);
  for (int i = 0; i < 9; ++i) Store().SetInt("StoreIDs" + std::to_string(i), 100 + i);
  Store().SetBytes("StorePurchases", {1, 0, 0, 0, 0, 0, 0, 0, 1});
  Store().SetBytes("RewardsViewed", {1, 1, 0, 0, 0, 0, 0, 0});
  Store().SetInt("PremiumID", 843);
  Store().SetBool(CloudSaveTexts::PromoFlagKeys()[0], true);
  DataLoader::Instance().inbox = {Inbox{.id = 1700000001}, Inbox{.id = 1700000002}};
  Store().SetBool("Inbox1700000002", true);
  PlayerController::SecondFed fed;
  fed.init = true;
  fed.champOne = Segment::TitleMatchType::TAGTRIOS;
  fed.wrestlers = {3};
  Store().SetString("SFed", Helper::Serialize(fed));
  Store().SetString("SECONDMyVantorCalendar", Helper::Serialize(Calendar(1990)));
  Store().SetString("SECONDMyVantorShows", ShowListText::Encode({show}));
  p.LoadSecondFed();
  p.SaveFed();
  Store().SetBool("SecondFedPurchased", true);

  using Starter = std::function<platform::RoutineHandle(GameController&)>;
  const Starter starters[] = {&GameController::SaveBothFeds,  &GameController::SaveSecondPurchase,
                              &GameController::SaveShop,      &GameController::SaveTeams,
                              &GameController::SaveFinishers, &GameController::Save};
  for (const Starter& starter : starters) {
    const auto upload = starter(*root);
    ASSERT_TRUE(upload.IsValid());
    RunOut(upload);
  }
  Advance(2);
  ASSERT_TRUE(opened.empty()) << "no upload was refused";

  // What the cloud carries, in its cloud form, and the second brand's keys.
  const std::vector<std::string_view> carried = {
      "Cards",     "Stats",    "Calendar", "Shows",      "HouseShow", "Champions",    "AddSegments",    "AddMerch",
      "AddRoster", "Streak",   "Streaks",  "StreakDays", "ShopTimer", "StoreIDs",     "StorePurchases", "Inboxes",
      "InboxesID", "Teams",    "Skins",    "Autofill",   "Awards",    "Achievements", "Fed1DraftCards", "Finishers",
      "AdsIDs",    "SevenIDs", "CData",    "Power",      "Fed",       "Com",          "Year",           "Month",
      "Mode",      "Cash",     "Tokens",   "GTokens",    "ChampOne",  "ChampTwo"};
  const auto cloudForm = [&carried](const PlayerController& player) {
    std::vector<std::string> values;
    for (std::string_view field : carried) {
      const std::string value = CloudSaveForm::Value(player, field).value_or("<none>");
      values.push_back(Helper::TryDecrypt(value).value_or(value));
    }
    return values;
  };
  // The career as a continued game loads it, before and after.
  const auto loaded = [] {
    auto player = std::make_unique<PlayerController>();
    player->Start();
    player->Init();
    return player;
  };
  const auto everything = [&](const PlayerController& player) {
    auto values = cloudForm(player);
    values.push_back(player.GetFedChampionsString(false));
    values.push_back(Store().GetBool("Inbox1700000001") ? "read" : "unread");
    values.push_back(Store().GetBool("Inbox1700000002") ? "read" : "unread");
    return values;
  };
  const std::vector<std::string> before = everything(*loaded());
  const auto secondShows = [] {
    const auto shows = ShowListText::Decode(Store().GetString("SECONDMyVantorShows"));
    return shows ? PlayerController::GetShowsString(*shows) : std::string("<none>");
  };
  const std::vector<std::string> secondKeys = {"SFed", "SECONDMyVantorCalendar", "SecondFedPurchased", "RewardsViewed",
                                               "PremiumID"};
  std::vector<std::vector<std::string>> secondBefore;
  for (const auto& key : secondKeys) secondBefore.push_back(Store().Dump(key));
  const std::string secondShowsBefore = secondShows();
  ASSERT_NE(secondShowsBefore, "<none>");

  // The device loses its store and starts again.
  Store().DeleteAll();
  ASSERT_TRUE(Store().Keys().empty());
  StartupSteps::Instance().socialState = true;
  RunOut(Run(host, StartupSteps::Instance().StartCheck()));
  EXPECT_TRUE(LogContains("player_get.php: restored"));
  EXPECT_FALSE(LogContains(": not restored")) << "every record came back whole";
  EXPECT_FALSE(GameController::IsRestorePending());
  EXPECT_EQ(Store().GetString("LastAccount"), std::string(ACCOUNT));
  EXPECT_TRUE(Store().GetBool("IsGameStarted"));

  const std::vector<std::string> after = everything(*loaded());
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i)
    EXPECT_EQ(after[i], before[i]) << (i < carried.size() ? carried[i] : "second brand's holders / inbox flags");
  for (std::size_t i = 0; i < secondKeys.size(); ++i)
    EXPECT_EQ(Store().Dump(secondKeys[i]), secondBefore[i]) << secondKeys[i];
  EXPECT_EQ(secondShows(), secondShowsBefore);
  EXPECT_NE(after[1].find("2 33 "), std::string::npos) << "the trained wrestler's progress";
  EXPECT_NE(after[0].find("276"), std::string::npos);
}

}  // namespace
