#pragma once
// Shared set-up for the tests that run the game root and its server routines against a server
// over loopback: a headless engine, a usable cipher pair, an empty store, the small catalogue,
// a signed-in account and this device's id, and the screens' answers (the opened screens and the
// reconnect label's text are recorded, the tutorial flag is a field). Where the server stands is
// the deriving fixture's business. Frames are stepped one by one and the network is drained after
// each, so a request made in one frame is answered before the next and every wait can be checked
// to the frame.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIControllerSeam.h"
#include "data/seams/UIGameCenterSeam.h"
#include "data/session/TutorialState.h"
#include "data/util/Helper.h"
#include "online/GameController.h"
#include "online/StartupSteps.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/net/Http.h"
#include "platform/system/Account.h"
#include "platform/system/Device.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Notifications.h"
#include "platform/system/Settings.h"
#include "support/fresh_cipher.h"
#include "support/small_catalogue.h"

namespace tuvex::test {

inline constexpr std::string_view THIS_DEVICE = "0123456789abcdef0123456789abcdef";
inline constexpr std::string_view OTHER_DEVICE = "fedcba9876543210fedcba9876543210";
inline constexpr std::string_view ACCOUNT = "player-4711";

class OnlineGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLogRingSize(4096);
    platform::ClearLogRing();
    UseFreshCipher();
    platform::Settings::Override("device.id", THIS_DEVICE);
    platform::Device::Reset();
    platform::KeyValueStore::Instance().DeleteAll();
    platform::Notifications::Reset();
    ASSERT_TRUE(LoadCatalogueFiles(SmallCatalogue()));
    // The start-up steps read their content address now, as the loader the catalogue was loaded
    // into was made now.
    StartupSteps::Instance() = StartupSteps{};
    UIControllerSeam::open.Register([this](std::string_view screen) { opened.emplace_back(screen); });
    UIGameCenterSeam::reconnectLabel.Register([this](std::string_view text) { reconnectLabel = text; });
    TutorialState::Instance() = {};
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    SignIn(ACCOUNT);
  }

  void TearDown() override {
    engine.reset();
    platform::Http::Shutdown();
    UIControllerSeam::open.Unregister();
    UIGameCenterSeam::reconnectLabel.Unregister();
    TutorialState::Instance() = {};
    platform::Account::SignOut();
    platform::Settings::Clear();
    platform::Settings::Load();
    Helper::ReloadCipherSettings();
    platform::Device::Reset();
    platform::KeyValueStore::Instance().DeleteAll();
    DataLoader::Instance() = DataLoader{};
    StartupSteps::Instance() = StartupSteps{};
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

  // One frame, then the network until only the hanging requests are left.
  void Frame() {
    engine->RunFrame();
    Drain();
    AfterFrame();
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

  // Runs after each frame's drain; the scripted server notes its requests' times here.
  virtual void AfterFrame() {}

  static bool LogContains(std::string_view text) {
    for (const std::string& line : platform::RecentLogLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

  std::unique_ptr<platform::Engine> engine;
  std::vector<std::string> opened;
  // The reconnect label's text as the lost-connection screen was told it.
  std::string reconnectLabel;
  bool& tutorial = TutorialState::Instance().running;
  // Requests the test lets hang; the drain after each frame does not wait for them.
  std::size_t hanging = 0;
};

}  // namespace tuvex::test
