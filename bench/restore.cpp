// The full cloud restore of a late-game save (1,000 owned cards, ten years of weekly shows, a
// house show a month, a second brand, finishers, the seven-day shop) from a local tuvex-server:
// the six downloads of GetLoad and every record reader, through to the one store transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "online/CloudSaveForm.h"
#include "online/EmbeddedServer.h"
#include "online/ServerRequest.h"
#include "online/StartupSteps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/Http.h"
#include "platform/system/Account.h"
#include "platform/system/Device.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"
#include "player/PlayerController.h"
#include "player/StoredRecord.h"
#include "support/late_game.h"

namespace {

using namespace tuvex;

// Adds nothing of its own; it is there because a routine needs a component to be started on.
class Host : public platform::Component {};

// Owns the temporary folder, the engine and the server process for the whole program. The host is
// a plain pointer to a component in the scene and is not deleted here.
struct Bench {
  std::filesystem::path home;
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<EmbeddedServer> server;
  Host* host = nullptr;

  // The server goes first (its own destructor stops it), then the engine, then the folder.
  ~Bench() {
    server.reset();
    engine.reset();
    std::error_code ec;
    // The error_code form does not throw, which matters inside a destructor; a folder that cannot
    // be removed is simply left.
    std::filesystem::remove_all(home, ec);
  }

  // Runs frames and the network until the routine has ended.
  void RunOut(const platform::RoutineHandle& routine) {
    // The limit is real time. Reaching it returns without a word, so callers must judge success by
    // the result, as the benchmark does with the stored keys.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (routine.IsRunning() && std::chrono::steady_clock::now() < limit) {
      // After each frame the network is pumped until no request is pending, so a download does not
      // wait on further frames.
      engine->RunFrame();
      while (platform::Http::PendingCount() > 0) platform::Http::Pump(platform::Http::MAX_PUMP_BLOCK_MS);
    }
  }

  // Builds a form from the named fields of the player, posts it to the page and blocks until the
  // routine ends.
  void Upload(std::string page, const PlayerController& p, std::span<const std::string_view> fields) {
    // Page and form are taken by value, so the coroutine owns them even if RunOut gives up before
    // it ends.
    auto send = [](std::string page, ServerRequest::Fields form) -> platform::Routine {
      ServerRequest request = ServerRequest::Post(ServerSite::TUVEX, page, form, 16u << 20);
      co_await request;
      if (request.Text() != "ok") platform::LogError("benchmark upload {}: {}", page, request.Text());
    };
    RunOut(host->StartRoutine(send(std::move(page), CloudSaveForm::Build(p, fields).value().GetFields())));
  }
};

Bench& Setup() {
  // A pointer, so that the exit handler decides when the bench is destroyed. The handler is
  // registered before the last uploads; if the program exits during those, the pointer is still
  // null and the delete does nothing.
  static Bench* bench = [] {
    auto* b = new Bench;
    tuvex::test::PrepareLateGame();
    // The process id keeps two runs at the same time out of each other's folder.
    b->home = std::filesystem::temp_directory_path() / ("tuvex-bench-restore-" + std::to_string(getpid()));
    std::filesystem::create_directories(b->home);
    // Set before the engine and the server start. The server process inherits this environment,
    // and the player's own data and config folders stay out of it.
    setenv("XDG_DATA_HOME", (b->home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (b->home / "config").c_str(), 1);
    // The server must use the same cipher settings as this program, or neither could read what the
    // other encrypted.
    setenv("TUVEX_CIPHER_KEY", platform::Settings::GetString("cipher.key").c_str(), 1);
    setenv("TUVEX_CIPHER_IV", platform::Settings::GetString("cipher.iv").c_str(), 1);
    // A provisional address; the real one replaces it once the server is up and its port is known.
    platform::Settings::Override("server.base_url", "http://127.0.0.1:8480/Tuvex/");
    platform::Settings::Override("device.id", "0123456789abcdef0123456789abcdef");
    platform::Settings::Override("account.user_id", "bench-player");
    platform::Device::Reset();
    b->engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Account::Authenticate(nullptr);
    b->engine->RunFrame();
    b->server = EmbeddedServer::Start(TUVEX_SERVER_BINARY, b->home / "server");
    // Setup has no way to return a failure, and without a server there is nothing to measure.
    if (!b->server) {
      platform::LogError("benchmark: tuvex-server did not start");
      std::abort();
    }
    platform::Settings::Override("server.base_url",
                                 "http://127.0.0.1:" + std::to_string(b->server->Port()) + "/Tuvex/");
    b->host = platform::CreateObject("Loader")->AddComponent<Host>();

    // The late game, saved and uploaded the way the game's uploads send it.
    PlayerController p;
    test::BuildLateGame(p);
    p.SaveMyCards();
    p.SaveMyShows();
    p.SaveHouseShows();
    p.SaveMyCalendar();
    p.SaveMyAutofill();
    p.SaveMyAwards();
    for (const auto& card : p.GetWrestlers()) {
      const std::string name = card->WrestlerFinisher();
      // Names holding a comma or a full stop are passed over. Entries are keyed by name, so
      // wrestlers sharing a finisher count once towards the fifty.
      if (!name.empty() && name.find_first_of(",.") == std::string::npos) p.MyFinishers()[name] = {10, 1};
      if (p.MyFinishers().size() >= 50) break;
    }
    p.SaveMyFinishers();
    PlayerController::SecondFed fed;
    fed.init = true;
    fed.champOne = Segment::TitleMatchType::TAGTRIOS;
    platform::KeyValueStore::Instance().SetString("SFed", Helper::Serialize(fed));
    b->Upload("player_save_latest.php", p, CloudSaveForm::FULL_FIELDS);
    // The second brand is given the same shows as the first, so its download is just as heavy.
    const std::string secondShows = p.GetShowsString(p.MyShows());
    const auto both = CloudSaveForm::Build(
        p, CloudSaveForm::SECOND_FIELDS,
        std::vector<CloudSaveForm::Override>{{"Shows", secondShows}, {"Fed", Helper::Encrypt(Helper::Serialize(fed))}});
    auto post = [](ServerRequest::Fields form) -> platform::Routine {
      ServerRequest request = ServerRequest::Post(ServerSite::TUVEX, "player_save_second.php", form, 16u << 20);
      co_await request;
      if (request.Text() != "ok") platform::LogError("benchmark upload second: {}", request.Text());
    };
    b->RunOut(b->host->StartRoutine(post(both.value().GetFields())));
    // Ends with the program, also when a benchmark stops it early; the server's own lifeline
    // takes it down should the program be killed instead.
    std::atexit([] { delete bench; });
    // With the two saves above, these four make six uploads, one for each download of the restore.
    // The player object is then gone, and the server's copy is what gets restored.
    b->Upload("player_seven.php", p, CloudSaveForm::SEVEN_FIELDS);
    b->Upload("player_finisher.php", p, CloudSaveForm::FINISHER_FIELDS);
    b->Upload("player_save_secondpurchase.php", p, CloudSaveForm::SECOND_PURCHASE_FIELDS);
    b->Upload("player_save_nooboffer.php", p, CloudSaveForm::PROMO_FLAGS_FIELDS);
    return b;
  }();
  return *bench;
}

void BM_FullRestoreFromServer(benchmark::State& state) {
  Bench& bench = Setup();
  auto& store = platform::KeyValueStore::Instance();
  std::size_t cards = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Wiped outside the timing, so each restore starts from an empty store and the check below
    // cannot pass on keys from the previous round.
    store.DeleteAll();
    state.ResumeTiming();
    // The time covers the server's replies, the transfer, the parsing and the writing of the
    // store.
    bench.RunOut(bench.host->StartRoutine(StartupSteps::Instance().GetLoad()));
    state.PauseTiming();
    cards = static_cast<std::size_t>(store.GetInt("MyCardsCount"));
    // RunOut reports no failure, so a timed-out or partial restore shows up here as a missing key.
    if (!store.GetBool("IsGameStarted") || !store.HasKey("SECONDMyVantorShows") || !store.HasKey("MyFinishers")) {
      state.SkipWithError("the restore did not write the whole save");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["cards"] = static_cast<double>(cards);
}
// Restores are slow, so the longer minimum time collects more of them for the average.
BENCHMARK(BM_FullRestoreFromServer)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
