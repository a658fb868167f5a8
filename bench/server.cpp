// tuvex-server under 16 concurrent loopback clients: full uploads ("player_save_latest.php" with
// its fifty fields at a late-game size) and account checks ("player_check.php"), alone and
// side by side, and checks beside 64 silent and 32 trickling sockets. Targets: 2,000 full
// uploads a second; checks p99 under 20 ms, and under 50 ms beside the hostile sockets.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "data/show/CloudShow.h"
#include "data/show/Year.h"
#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "platform/codecs/Crypto.h"
#include "platform/core/Random.h"
#include "platform/net/Http.h"
#include "platform/system/Settings.h"
#include "server/ContentStore.h"
#include "server/GamePages.h"
#include "server/GameServer.h"
#include "server/PageTable.h"
#include "server/SqliteServerStore.h"
#include "server/UrlEncodedForm.h"
#include "support/raw_connection.h"

namespace {

using tuvex::Helper;
using tuvex::server::Fields;

constexpr int CLIENTS = 16;
// As generous as the game's own request time-out: a slow answer shows in the latencies.
constexpr int CLIENT_TIMEOUT_SECONDS = 60;
constexpr const char* DEVICE = "0123456789abcdef0123456789abcdef";
constexpr const char* FORM = "application/x-www-form-urlencoded";

// Late game: fifteen years played, a big collection and most wrestlers trained.
constexpr int YEARS = 15;
constexpr int CARDS = 1500;
constexpr int WRESTLERS = 700;
constexpr int VENUES = 60;
// Consecutive saves of one player that the uploads cycle through.
constexpr int STEPS = 4;

std::string IdList(int count, int first) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(first + platform::RandomInt(0, 1200));
  return out;
}

std::string Flags(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(platform::RandomInt(0, 2));
  return out;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ",") + part;
  return out;
}

std::string WrestlerEntry(int i) {
  return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}", 100 + i, platform::RandomInt(20, 99),
                     platform::RandomInt(20, 99), platform::RandomInt(20, 99), platform::RandomInt(0, 5),
                     platform::RandomInt(0, 4), platform::RandomInt(0, 10), platform::RandomInt(0, 7),
                     platform::RandomInt(0, 7), platform::RandomInt(0, 9), platform::RandomInt(0, 5),
                     platform::RandomInt(0, 2) ? "True" : "False");
}

tuvex::CloudShow RandomShow() {
  tuvex::CloudShow show;
  show.vCard = platform::RandomInt(280, 340);
  show.sA.aModifier = platform::RandomRange(0.5f, 1.5f);
  show.sA.aString = "Sold Out";
  show.sE = platform::RandomInt(10000, 900000);
  show.tD = platform::RandomInt(1000, 20000);
  show.tC = platform::RandomInt(10, 90);
  show.vC = platform::RandomInt(1000, 90000);
  show.sC = platform::RandomInt(0, 50000);
  show.mC = platform::RandomInt(0, 90000);
  show.mE = platform::RandomInt(0, 90000);
  show.shR = platform::RandomInt(10, 50) / 10.0;
  show.s.resize(static_cast<std::size_t>(platform::RandomInt(5, 9)));
  for (auto& segment : show.s) {
    segment.id = platform::RandomInt(200, 300);
    segment.iTM = platform::RandomInt(0, 4) == 0;
    for (int c = 0; c < 8; ++c) segment.c.push_back(platform::RandomInt(0, 900));
    segment.w = {segment.c[2]};
    segment.sR = platform::RandomRange(1, 5);
    segment.sP = true;
    segment.ts = {platform::RandomInt(-2, 3), platform::RandomInt(-2, 3)};
    segment.ti = {false, platform::RandomInt(0, 9) == 0};
  }
  return show;
}

std::string PackedShows(const std::vector<tuvex::CloudShow>& shows) {
  return tuvex::StringZipExtensions::Compress(Helper::ToJson(shows));
}

std::string Calendar() {
  std::vector<tuvex::Year> years(YEARS);
  int show = 0;
  for (int y = 0; y < YEARS; ++y) {
    years[static_cast<std::size_t>(y)].number = 1980 + y;
    for (int m = 0; m < tuvex::Year::MONTHS; ++m) {
      tuvex::Month month;
      month.showTypeID = platform::RandomInt(0, 12);
      for (int w = 0; w < tuvex::Month::WEEKS; ++w) month.weeks.emplace_back(w, show++);
      years[static_cast<std::size_t>(y)].months.push_back(std::move(month));
    }
  }
  return tuvex::StringZipExtensions::Compress(Helper::ToJson(years));
}

// One late-game player's save: fifteen years of shows, a big collection, most wrestlers
// trained. Form(step) is the full upload after `step` more shows, as the game sends it.
class LateGameSave {
 public:
  LateGameSave(std::string player, uint64_t seed) : player_(std::move(player)) {
    platform::SeedRandom(seed);
    for (int i = 0; i < YEARS * 48; ++i) shows_.push_back(RandomShow());
    for (int i = 0; i < WRESTLERS; ++i) wrestlers_.push_back(WrestlerEntry(i));
    for (int i = 0; i < VENUES; ++i) {
      venues_.push_back(fmt::format("{} {} {}", 280 + i, platform::RandomInt(0, 50), platform::RandomInt(0, 4)));
    }
    for (int i = 0; i < CARDS + STEPS; ++i) cards_.push_back(std::to_string(platform::RandomInt(1, 1200)));
    std::vector<tuvex::CloudShow> house;
    for (int i = 0; i < YEARS * 12; ++i) house.push_back(RandomShow());
    std::string achievements;
    for (int i = 0; i < 120; ++i) achievements += fmt::format("{}{}:{}", i ? ";" : "", i, platform::RandomInt(0, 500));
    fixed_ = {{"Calendar", Calendar()},
              {"HouseShow", PackedShows(house)},
              {"Autofill", Helper::Encrypt(IdList(60, 1))},
              {"Awards", Helper::Encrypt(IdList(300, 1))},
              {"Achievements", Helper::Encrypt(tuvex::StringZipExtensions::Compress(achievements))},
              {"Fed1RosterCards", Helper::Encrypt(IdList(45, 1000000))},
              {"Fed2RosterCards", Helper::Encrypt(IdList(45, 1000000))},
              {"Fed3RosterCards", Helper::Encrypt(IdList(45, 1000000))},
              {"Fed1DraftCards", Helper::Encrypt(IdList(20, 1))},
              {"Fed2DraftCards", Helper::Encrypt(IdList(20, 1))},
              {"Fed3DraftCards", Helper::Encrypt(IdList(20, 1))},
              {"Champions", Helper::Encrypt(IdList(12, 1))},
              {"AddSegments", Helper::Encrypt(Flags(40))},
              {"AddMerch", Helper::Encrypt(Flags(8))},
              {"AddRoster", Helper::Encrypt(Flags(12))},
              {"StoreIDs", Helper::Encrypt(IdList(9, 1))},
              {"StorePurchases", Helper::Encrypt(Flags(9))},
              {"Inboxes", Helper::Encrypt(Flags(40))},
              {"InboxesID", Helper::Encrypt(IdList(40, 1767000000))},
              {"XFactorIDs", Helper::Encrypt(IdList(6, 1))},
              {"XFactorPurchases", Helper::Encrypt(Flags(6))},
              {"Teams", Helper::Encrypt(IdList(80, 1))},
              {"Skins", Helper::Encrypt(IdList(40, 1))}};
  }

  // A show changes the money, the progress of the wrestlers on its card, the show list, now
  // and then the collection, and the date; everything else goes up as it was.
  Fields Form(int step) {
    std::vector<std::string> wrestlers = wrestlers_;
    for (int k = 0; k < 12 * step; ++k)
      wrestlers[static_cast<std::size_t>(platform::RandomInt(0, WRESTLERS))] =
          WrestlerEntry(platform::RandomInt(0, WRESTLERS));
    const std::vector<tuvex::CloudShow> shows(shows_.begin(), shows_.end() - STEPS + step);
    const std::vector<std::string> cards(cards_.begin(), cards_.begin() + CARDS + step / 2);
    const auto fixed = [this](const char* name) {
      for (const auto& [key, value] : fixed_) {
        if (key == name) return value;
      }
      return std::string();
    };
    return {{"PlayerID", player_},
            {"SupportID", platform::Crypto::Md5Hex(player_)},
            {"DeviceName", "Pixel 9 Pro"},
            {"DeviceOS", "0.1.0"},
            {"Mode", "1"},
            {"Cash", Helper::Encrypt(8123456 + step * 7310)},
            {"Tokens", Helper::Encrypt(37)},
            {"GTokens", Helper::Encrypt(412)},
            {"Cards", Helper::Encrypt(Joined(cards))},
            {"Stats", Helper::Encrypt(Joined(wrestlers) + "," + Joined(venues_))},
            {"CardsCount", std::to_string(cards.size())},
            {"Calendar", fixed("Calendar")},
            {"Shows", PackedShows(shows)},
            {"HouseShow", fixed("HouseShow")},
            {"Autofill", fixed("Autofill")},
            {"Awards", fixed("Awards")},
            {"Achievements", fixed("Achievements")},
            {"Fed1RosterCards", fixed("Fed1RosterCards")},
            {"Fed2RosterCards", fixed("Fed2RosterCards")},
            {"Fed3RosterCards", fixed("Fed3RosterCards")},
            {"Fed1DraftCards", fixed("Fed1DraftCards")},
            {"Fed2DraftCards", fixed("Fed2DraftCards")},
            {"Fed3DraftCards", fixed("Fed3DraftCards")},
            {"IsNewDraft", "0"},
            {"Power", "87"},
            {"Fed", "2"},
            {"Com", "3"},
            {"Year", std::to_string(YEARS)},
            {"Month", std::to_string(step % 12)},
            {"House", "1"},
            {"ChampOne", "5"},
            {"ChampTwo", "9"},
            {"Champions", fixed("Champions")},
            {"AddSegments", fixed("AddSegments")},
            {"AddMerch", fixed("AddMerch")},
            {"AddRoster", fixed("AddRoster")},
            {"Streak", Helper::Encrypt(211)},
            {"Streaks", Helper::Encrypt("1,1,0")},
            {"StreakDays", Helper::Encrypt(23)},
            {"ShopTimer", Helper::Encrypt(1767225600)},
            {"StoreIDs", fixed("StoreIDs")},
            {"StorePurchases", fixed("StorePurchases")},
            {"Inboxes", fixed("Inboxes")},
            {"InboxesID", fixed("InboxesID")},
            {"LastDevice", DEVICE},
            {"XFactorTimer", Helper::Encrypt(1767225600)},
            {"XFactorIDs", fixed("XFactorIDs")},
            {"XFactorPurchases", fixed("XFactorPurchases")},
            {"Teams", fixed("Teams")},
            {"Skins", fixed("Skins")}};
  }

 private:
  std::string player_;
  std::vector<tuvex::CloudShow> shows_;
  std::vector<std::string> wrestlers_;
  std::vector<std::string> venues_;
  std::vector<std::string> cards_;
  Fields fixed_;
};

// One server for the whole run, on a free loopback port, with a database of its own.
class BenchServer {
 public:
  BenchServer() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tuvex-bench-server-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    dir_ = pattern;
    platform::Settings::Override("cipher.key", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
    platform::Settings::Override("cipher.iv", "ICEiIyQlJicoKSorLC0uLzAxMjM0NTY3ODk6Ozw9Pj8=");
    Helper::ReloadCipherSettings();
    if (!tuvex::server::GamePages::CipherReady()) return;
    store_ = tuvex::server::SqliteServerStore::Open(dir_ / "server.sqlite");
    if (!store_) return;
    content_ = std::make_unique<tuvex::server::ContentStore>(dir_ / "content");
    pages_ = std::make_unique<tuvex::server::GamePages>(*store_, tuvex::server::ServerClock(), "0.1.0");
    tuvex::server::GameServer::Options options;
    options.port = 0;
    server_ = std::make_unique<tuvex::server::GameServer>(*pages_, *content_, options);
    port_ = server_->Bind();
    if (port_ > 0) thread_ = std::thread([this] { server_->Run(); });
  }
  ~BenchServer() {
    if (server_) server_->Stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    store_.reset();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }

  int Port() const { return port_; }

  // The encoded full upload of one client's player at one step; all built once.
  const std::string& Upload(int client, int step = 0) {
    std::call_once(built_, [this] {
      for (int client = 0; client < CLIENTS; ++client) {
        LateGameSave save(Player(client), 2026 + static_cast<uint64_t>(client));
        for (int step = 0; step < STEPS; ++step) bodies_.push_back(platform::Http::EncodeForm(save.Form(step)));
      }
    });
    return bodies_[static_cast<std::size_t>(client * STEPS + step % STEPS)];
  }
  static std::string Player(int client) { return "bench-player-" + std::to_string(client); }
  tuvex::server::SqliteServerStore* Store() { return store_.get(); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<tuvex::server::SqliteServerStore> store_;
  std::unique_ptr<tuvex::server::ContentStore> content_;
  std::unique_ptr<tuvex::server::GamePages> pages_;
  std::unique_ptr<tuvex::server::GameServer> server_;
  std::thread thread_;
  int port_ = -1;
  std::once_flag built_;
  std::vector<std::string> bodies_;
};

BenchServer& Server() {
  static BenchServer server;
  return server;
}

// Request times of all client threads of one run, for percentiles across them.
class Latencies {
 public:
  void Clear() {
    std::lock_guard lock(mutex_);
    times_.clear();
  }
  void Add(double milliseconds) {
    std::lock_guard lock(mutex_);
    times_.push_back(milliseconds);
  }
  double Percentile(double p) {
    std::lock_guard lock(mutex_);
    if (times_.empty()) return 0;
    std::sort(times_.begin(), times_.end());
    return times_[std::min(times_.size() - 1, static_cast<std::size_t>(p * static_cast<double>(times_.size())))];
  }

 private:
  std::mutex mutex_;
  std::vector<double> times_;
};

Latencies& CheckTimes() {
  static Latencies latencies;
  return latencies;
}

Latencies& UploadTimes() {
  static Latencies latencies;
  return latencies;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The request's time goes to times when given (in the timed loop, where every thread has passed
// the start barrier, so none adds to a list that thread 0 is about to clear).
bool Upload(httplib::Client& client, const std::string& body, Latencies* times) {
  const auto start = std::chrono::steady_clock::now();
  auto result = client.Post("/Tuvex/player_save_latest.php", body, FORM);
  if (times) times->Add(Milliseconds(std::chrono::steady_clock::now() - start));
  if (!result)
    fmt::print(stderr, "upload: {}\n", httplib::to_string(result.error()));
  else if (result->status != 200)
    fmt::print(stderr, "upload: {} {}\n", result->status, result->body);
  return result && result->status == 200 && result->body == "ok";
}

bool Check(httplib::Client& client, const std::string& body, Latencies* times) {
  const auto start = std::chrono::steady_clock::now();
  auto result = client.Post("/Tuvex/player_check.php", body, FORM);
  if (times) times->Add(Milliseconds(std::chrono::steady_clock::now() - start));
  return result && result->status == 200 && result->body.starts_with(DEVICE);
}

// Thread 0 reports for all: the run's end waits for every thread, so all times are in.
void Report(benchmark::State& state, Latencies& latencies, const char* name) {
  if (state.thread_index() != 0) return;
  state.counters[std::string(name) + "_p50_ms"] = latencies.Percentile(0.50);
  state.counters[std::string(name) + "_p99_ms"] = latencies.Percentile(0.99);
  state.counters[std::string(name) + "_max_ms"] = latencies.Percentile(1.0);
}

void BM_FullUpload(benchmark::State& state) {
  BenchServer& server = Server();
  if (server.Port() <= 0) {
    state.SkipWithError("the server did not start");
    return;
  }
  const int me = state.thread_index();
  server.Upload(me);  // builds every form before the clock runs
  if (me == 0) UploadTimes().Clear();
  httplib::Client client("127.0.0.1", server.Port());
  client.set_keep_alive(true);
  client.set_read_timeout(CLIENT_TIMEOUT_SECONDS, 0);
  client.set_tcp_nodelay(true);  // as the game's libcurl client does
  int step = 0;
  int64_t bytes = 0;
  for (auto _ : state) {
    const std::string& body = server.Upload(me, ++step);
    bytes += static_cast<int64_t>(body.size());
    if (!Upload(client, body, &UploadTimes())) state.SkipWithError("an upload failed");
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(bytes);
  state.counters["form_kib"] =
      benchmark::Counter(static_cast<double>(server.Upload(me).size()) / 1024, benchmark::Counter::kAvgThreads);
  Report(state, UploadTimes(), "upload");
}
BENCHMARK(BM_FullUpload)->Threads(CLIENTS)->UseRealTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);

// The worst case: every upload is a player's first, so every byte of it is new to the store.
void BM_FirstFullUpload(benchmark::State& state) {
  BenchServer& server = Server();
  if (server.Port() <= 0) {
    state.SkipWithError("the server did not start");
    return;
  }
  const int me = state.thread_index();
  const std::string& form = server.Upload(me);
  // The form without its leading "PlayerID" and "SupportID", to put a new player in front.
  const std::size_t rest = form.find("&DeviceName=");
  httplib::Client client("127.0.0.1", server.Port());
  client.set_keep_alive(true);
  client.set_read_timeout(CLIENT_TIMEOUT_SECONDS, 0);
  client.set_tcp_nodelay(true);
  if (me == 0) UploadTimes().Clear();
  int count = 0;
  for (auto _ : state) {
    const std::string player = fmt::format("first-{}-{}-{}", me, state.iterations(), ++count);
    const std::string body =
        "PlayerID=" + player + "&SupportID=" + platform::Crypto::Md5Hex(player) + form.substr(rest);
    if (!Upload(client, body, &UploadTimes())) state.SkipWithError("an upload failed");
  }
  state.SetItemsProcessed(state.iterations());
  Report(state, UploadTimes(), "upload");
}
BENCHMARK(BM_FirstFullUpload)->Threads(CLIENTS)->UseRealTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);

// The part of an upload that cannot run side by side: its transaction, with the form already
// decoded and checked. Its time bounds the uploads a second that any number of clients get.
void BM_StoreFullUploadAlone(benchmark::State& state) {
  BenchServer& server = Server();
  if (!server.Store()) {
    state.SkipWithError("the store did not open");
    return;
  }
  std::vector<tuvex::server::Upload> uploads;
  for (int i = 0; i < CLIENTS * STEPS; ++i) {
    tuvex::server::Upload upload;
    upload.playerId = BenchServer::Player(i % CLIENTS);
    upload.fields = tuvex::server::UrlEncodedForm::Decode(server.Upload(i % CLIENTS, i / CLIENTS));
    upload.device = DEVICE;
    upload.cardsCount = CARDS;
    upload.maxRecordBytes = tuvex::server::PageTable::RECORD_CAP;
    uploads.push_back(std::move(upload));
  }
  std::size_t next = 0;
  for (auto _ : state) {
    if (server.Store()->StoreUpload(uploads[next++ % uploads.size()]) != tuvex::server::StoreStatus::OK) {
      state.SkipWithError("an upload was not stored");
    }
  }
  state.SetItemsProcessed(state.iterations());
}
// Real time: the transaction runs on the store's writer thread, not on the asking one.
BENCHMARK(BM_StoreFullUploadAlone)->UseRealTime()->MinTime(3.0)->Unit(benchmark::kMicrosecond);

void BM_PlayerCheck(benchmark::State& state) {
  BenchServer& server = Server();
  if (server.Port() <= 0) {
    state.SkipWithError("the server did not start");
    return;
  }
  const std::string body = "PlayerID=" + BenchServer::Player(state.thread_index());
  httplib::Client client("127.0.0.1", server.Port());
  client.set_keep_alive(true);
  client.set_read_timeout(CLIENT_TIMEOUT_SECONDS, 0);
  client.set_tcp_nodelay(true);  // as the game's libcurl client does
  // Every client's player is saved first, so that the checks find an account.
  if (!Upload(client, server.Upload(state.thread_index()), nullptr)) state.SkipWithError("the first upload failed");
  if (state.thread_index() == 0) CheckTimes().Clear();
  for (auto _ : state) {
    if (!Check(client, body, &CheckTimes())) state.SkipWithError("a check failed");
  }
  state.SetItemsProcessed(state.iterations());
  Report(state, CheckTimes(), "check");
}
BENCHMARK(BM_PlayerCheck)->Threads(CLIENTS)->UseRealTime()->MinTime(3.0)->Unit(benchmark::kMicrosecond);

// Half the clients upload while the other half check: the check's latency behind the writes.
void BM_PlayerCheckDuringUploads(benchmark::State& state) {
  BenchServer& server = Server();
  if (server.Port() <= 0) {
    state.SkipWithError("the server did not start");
    return;
  }
  const bool uploader = state.thread_index() % 2 == 0;
  int step = 0;
  const std::string check = "PlayerID=" + BenchServer::Player(state.thread_index());
  httplib::Client client("127.0.0.1", server.Port());
  client.set_keep_alive(true);
  client.set_read_timeout(CLIENT_TIMEOUT_SECONDS, 0);
  client.set_tcp_nodelay(true);  // as the game's libcurl client does
  if (!Upload(client, server.Upload(state.thread_index()), nullptr)) state.SkipWithError("the first upload failed");
  if (state.thread_index() == 0) {
    CheckTimes().Clear();
    UploadTimes().Clear();
  }
  for (auto _ : state) {
    const bool ok = uploader ? Upload(client, server.Upload(state.thread_index(), ++step), &UploadTimes())
                             : Check(client, check, &CheckTimes());
    if (!ok) state.SkipWithError("a request failed");
  }
  state.SetItemsProcessed(state.iterations());
  Report(state, CheckTimes(), "check");
  Report(state, UploadTimes(), "upload");
}
BENCHMARK(BM_PlayerCheckDuringUploads)->Threads(CLIENTS)->UseRealTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);

// Sockets that hold a connection without a request: some silent, some sending a header line
// every half second. Whichever the server lets go is opened again, so the pressure stays on.
class HostileSockets {
 public:
  static constexpr int IDLE = 64;
  static constexpr int TRICKLING = 32;

  explicit HostileSockets(int port) : port_(port) {
    for (int i = 0; i < IDLE + TRICKLING; ++i) sockets_.push_back(Open(i));
    thread_ = std::thread([this] { Keep(); });
  }
  ~HostileSockets() {
    stop_ = true;
    thread_.join();
  }

 private:
  std::unique_ptr<tuvex::test::RawConnection> Open(int i) const {
    auto socket = std::make_unique<tuvex::test::RawConnection>(port_);
    if (i >= IDLE) socket->Send("POST /Tuvex/player_check.php HTTP/1.1\r\n");
    return socket;
  }
  void Keep() {
    int line = 0;
    while (!stop_) {
      ++line;
      for (int i = 0; i < IDLE + TRICKLING; ++i) {
        auto& socket = sockets_[static_cast<std::size_t>(i)];
        const bool alive = i < IDLE ? !socket->ClosedByServer() : socket->Send(fmt::format("X-Line-{}: a\r\n", line));
        if (!alive || (i >= IDLE && socket->ClosedByServer())) socket = Open(i);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
  }

  int port_;
  std::vector<std::unique_ptr<tuvex::test::RawConnection>> sockets_;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

std::unique_ptr<HostileSockets>& Hostile() {
  static std::unique_ptr<HostileSockets> sockets;
  return sockets;
}
std::atomic<bool> hostileReady = false;

// The game's account check while silent and trickling sockets are open, as a start-up meets it
// on a machine where something else holds connections to the server.
void BM_PlayerCheckBesideHostileSockets(benchmark::State& state) {
  BenchServer& server = Server();
  if (server.Port() <= 0) {
    state.SkipWithError("the server did not start");
    return;
  }
  const std::string body = "PlayerID=" + BenchServer::Player(state.thread_index());
  httplib::Client client("127.0.0.1", server.Port());
  client.set_keep_alive(true);
  client.set_read_timeout(CLIENT_TIMEOUT_SECONDS, 0);
  client.set_tcp_nodelay(true);
  if (!Upload(client, server.Upload(state.thread_index()), nullptr)) state.SkipWithError("the first upload failed");
  if (state.thread_index() == 0) {
    CheckTimes().Clear();
    Hostile() = std::make_unique<HostileSockets>(server.Port());
    // Long enough for every one of them to have been accepted and to hold what it can.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    hostileReady = true;
  }
  while (!hostileReady) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  for (auto _ : state) {
    if (!Check(client, body, &CheckTimes())) state.SkipWithError("a check failed");
  }
  state.SetItemsProcessed(state.iterations());
  Report(state, CheckTimes(), "check");
  if (state.thread_index() == 0) {
    Hostile().reset();
    hostileReady = false;
  }
}
BENCHMARK(BM_PlayerCheckBesideHostileSockets)
    ->Threads(CLIENTS)
    ->UseRealTime()
    ->MinTime(3.0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
