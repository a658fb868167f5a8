#pragma once
// Shared set-up for the tests of the game root and its server routines: a headless engine, a
// scripted game server on loopback that the server addresses point at, a usable cipher, an empty
// store, the small catalogue, a signed-in account and this device's id, and the screens' answers
// (the opened screens are recorded, the tutorial flag is a field). Frames are stepped one by one
// and the network is drained after each, so a request made in one frame is answered before the
// next and every wait can be checked to the frame.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIControllerSeam.h"
#include "data/seams/UITutorialSeam.h"
#include "data/util/Helper.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/net/Http.h"
#include "platform/system/Account.h"
#include "platform/system/Device.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Notifications.h"
#include "platform/system/Settings.h"
#include "support/http_test_server.h"
#include "support/small_catalogue.h"

namespace tuvex::test {

inline constexpr std::string_view THIS_DEVICE = "0123456789abcdef0123456789abcdef";
inline constexpr std::string_view OTHER_DEVICE = "fedcba9876543210fedcba9876543210";
inline constexpr std::string_view ACCOUNT = "player-4711";

class OnlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLogRingSize(4096);
    platform::ClearLogRing();
    std::string key, iv;
    Helper::GenerateKeyIV(key, iv);
    platform::Settings::Override("cipher.key", key);
    platform::Settings::Override("cipher.iv", iv);
    Helper::ReloadCipherSettings();
    platform::Settings::Override("server.base_url", server.Url("/game/"));
    platform::Settings::Override("server.first_sibling_url", server.Url("/game/pellor/"));
    platform::Settings::Override("server.second_sibling_url", server.Url("/game/quenby/"));
    platform::Settings::Override("device.id", THIS_DEVICE);
    platform::Device::Reset();
    platform::KeyValueStore::Instance().DeleteAll();
    platform::Notifications::Reset();
    ASSERT_TRUE(LoadCatalogueFiles(SmallCatalogue()));
    UIControllerSeam::open.Register([this](std::string_view screen) { opened.emplace_back(screen); });
    UITutorialSeam::isTutorial.Register([this] { return tutorial; });
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    SignIn(ACCOUNT);
  }

  void TearDown() override {
    engine.reset();
    platform::Http::Shutdown();
    UIControllerSeam::open.Unregister();
    UITutorialSeam::isTutorial.Unregister();
    platform::Account::SignOut();
    platform::Settings::Clear();
    platform::Settings::Load();
    Helper::ReloadCipherSettings();
    platform::Device::Reset();
    platform::KeyValueStore::Instance().DeleteAll();
    DataLoader::Instance() = DataLoader{};
  }

  // Signs the desktop account in (empty: out), as the platform answers a frame later.
  void SignIn(std::string_view account) {
    platform::Account::SignOut();
    platform::Settings::Override("account.user_id", account);
    if (!account.empty()) platform::Account::Authenticate(nullptr);
    Frame();
  }

  // A game root in the scene, awake and started (its player state started too).
  GameController* AddRoot() {
    platform::GameObject* object = platform::CreateObject("GameController");
    GameController* root = object->AddComponent<GameController>();
    Frame();
    return root;
  }

  // The page answers in turn from now on; its requests are timed from now on.
  void Script(const std::string& page, std::vector<HttpTestServer::Answer> answers) {
    server.Script(page, std::move(answers));
    watched[page].seen = server.Count(page);
  }
  void Script(const std::string& page, const std::string& body) {
    Script(page, std::vector<HttpTestServer::Answer>{{body}});
  }

  // One frame, then the network until only the hanging requests are left.
  void Frame() {
    engine->RunFrame();
    Drain();
    NoteRequests();
  }

  void Advance(double seconds) {
    const double end = platform::Time() + seconds - 1e-9;
    while (platform::Time() < end) Frame();
  }

  void Drain() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (platform::Http::PendingCount() > hanging && std::chrono::steady_clock::now() < limit)
      platform::Http::Pump(platform::Http::MAX_PUMP_BLOCK_MS);
  }

  // The game times (seconds since the engine started) at which the watched page was asked.
  const std::vector<double>& TimesOf(const std::string& page) { return watched[page].times; }

  // Each time between two successive requests of the page.
  std::vector<double> GapsOf(const std::string& page) {
    const auto& times = TimesOf(page);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
  }

  static bool LogContains(std::string_view text) {
    for (const std::string& line : platform::RecentLogLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

  HttpTestServer server;
  std::unique_ptr<platform::Engine> engine;
  std::vector<std::string> opened;
  bool tutorial = false;
  // Requests the test lets hang; the drain after each frame does not wait for them.
  std::size_t hanging = 0;

 private:
  struct Watch {
    int seen = 0;
    std::vector<double> times;
  };

  void NoteRequests() {
    for (auto& [page, watch] : watched) {
      for (int now = server.Count(page); watch.seen < now; ++watch.seen) watch.times.push_back(platform::Time());
    }
  }

  std::map<std::string, Watch> watched;
};

// Each value within one frame and a little of its expected value.
inline void ExpectGaps(const std::vector<double>& gaps, const std::vector<double>& expected, double slack = 0.1) {
  ASSERT_GE(gaps.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_GE(gaps[i], expected[i] - 1e-6) << "gap " << i;
    EXPECT_LE(gaps[i], expected[i] + slack) << "gap " << i;
  }
}

}  // namespace tuvex::test
