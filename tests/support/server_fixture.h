/*
 * Each test gets its own running server: SetUp builds the store, the pages over it and the server
 * over pages and content, then runs the server on a second thread. Requests go out through the
 * client, and whatever comes back is reduced to a Reply. FullUpload enciphers through the same
 * global cipher settings the pages depend on, so UseTestCipher has to come before both. TearDown
 * undoes the set-up from the client inwards and joins the thread before the members are destroyed.
 */
#pragma once
// A tuvex-server of its own for one test: a fresh database and content folder in a temporary
// folder, the pages on a free loopback port served from a background thread, a pinned clock
// and a fixed cipher pair, and an httplib client to talk to it over a real socket.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "platform/codecs/Crypto.h"
#include "platform/codecs/Json.h"
#include "platform/net/Http.h"
#include "platform/system/Settings.h"
#include "server/ContentStore.h"
#include "server/GamePages.h"
#include "server/GameServer.h"
#include "server/SqliteServerStore.h"
#include "server/UrlEncodedForm.h"
#include "support/temp_dir.h"

namespace tuvex::test {

using tuvex::server::Fields;

// 32 bytes each, as the deployment settings hold them; only the tests use this pair.
constexpr const char* TEST_KEY = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
constexpr const char* TEST_IV = "ICEiIyQlJicoKSorLC0uLzAxMjM0NTY3ODk6Ozw9Pj8=";
constexpr int64_t TEST_TIME = 1767225600;  // 2026-01-01 00:00:00 UTC
constexpr const char* PLAYER = "g1234567890";
constexpr const char* DEVICE_A = "0123456789abcdef0123456789abcdef";
constexpr const char* DEVICE_B = "fedcba9876543210fedcba9876543210";

// Overrides both settings before the reload, since the reload is what makes Helper take them up.
// Returns void because ASSERT_TRUE needs that.
inline void UseTestCipher() {
  platform::Settings::Override("cipher.key", TEST_KEY);
  platform::Settings::Override("cipher.iv", TEST_IV);
  tuvex::Helper::ReloadCipherSettings();
  ASSERT_TRUE(tuvex::server::GamePages::CipherReady());
}

inline std::string SupportId(const std::string& player) { return platform::Crypto::Md5Hex(player); }

// The full upload as the game sends it: all fifty fields in their order and forms. Texts that
// the game enciphers are enciphered here with the test pair.
inline Fields FullUpload(const std::string& player, const std::string& device, int cards, int cash) {
  using tuvex::Helper;
  // Card ids run from 1 to cards, with a comma before all but the first: 3 gives "1,2,3", and 0
  // gives an empty list.
  std::string cardList;
  for (int i = 1; i <= cards; ++i) cardList += (i > 1 ? "," : "") + std::to_string(i);
  const std::string packed = tuvex::StringZipExtensions::Compress(R"({"Items":[]})");
  // Only player, device, cards and cash vary. CardsCount goes in plain text and matches the number
  // of ids enciphered in Cards; SupportID is derived from the player, so the two stay in step.
  return {{"PlayerID", player},
          {"SupportID", SupportId(player)},
          {"DeviceName", "Test Phone 9"},
          {"DeviceOS", "0.1.0"},
          {"Mode", "1"},
          {"Cash", Helper::Encrypt(cash)},
          {"Tokens", Helper::Encrypt(3)},
          {"GTokens", Helper::Encrypt(12)},
          {"Cards", Helper::Encrypt(cardList)},
          {"Stats", Helper::Encrypt("7 60 55 70 2 3 4 2 3 1 1 True,288 3 1")},
          {"CardsCount", std::to_string(cards)},
          {"Calendar", packed},
          {"Shows", packed},
          {"HouseShow", packed},
          {"Autofill", Helper::Encrypt("")},
          {"Awards", Helper::Encrypt("awards")},
          {"Achievements", Helper::Encrypt(packed)},
          {"Fed1RosterCards", Helper::Encrypt("1000001,1000002")},
          {"Fed2RosterCards", Helper::Encrypt("1000003")},
          {"Fed3RosterCards", Helper::Encrypt("")},
          {"Fed1DraftCards", Helper::Encrypt("")},
          {"Fed2DraftCards", Helper::Encrypt("")},
          {"Fed3DraftCards", Helper::Encrypt("")},
          {"IsNewDraft", "0"},
          {"Power", "15"},
          {"Fed", "2"},
          {"Com", "-1"},
          {"Year", "1"},
          {"Month", "3"},
          {"House", "1"},
          {"ChampOne", "23"},
          {"ChampTwo", "23"},
          {"Champions", Helper::Encrypt("5,12,40,41,42")},
          {"AddSegments", Helper::Encrypt("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")},
          {"AddMerch", Helper::Encrypt("0,0,0,0,0,0,0,0")},
          {"AddRoster", Helper::Encrypt("0,0,0,0,0,0,0,0,0,0,0,0")},
          {"Streak", Helper::Encrypt(4)},
          {"Streaks", Helper::Encrypt("1,0,0")},
          {"StreakDays", Helper::Encrypt(6)},
          {"ShopTimer", Helper::Encrypt(1767200000)},
          {"StoreIDs", Helper::Encrypt("1,2,3,4,5,6,7,8,9")},
          {"StorePurchases", Helper::Encrypt("0,0,0,0,0,0,0,0,0")},
          {"Inboxes", Helper::Encrypt("1")},
          {"InboxesID", Helper::Encrypt("1767225000")},
          {"LastDevice", device},
          {"XFactorTimer", Helper::Encrypt(0)},
          {"XFactorIDs", Helper::Encrypt("-1,-1,-1,-1,-1,-1")},
          {"XFactorPurchases", Helper::Encrypt("0,0,0,0,0,0")},
          {"Teams", Helper::Encrypt("")},
          {"Skins", Helper::Encrypt("")}};
}

// A status of 0 with an empty body means no HTTP answer arrived at all; an error page keeps its
// real status.
struct Reply {
  int status = 0;
  std::string body;
};

class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    UseTestCipher();
    ASSERT_FALSE(dir.Path().empty());
    store = tuvex::server::SqliteServerStore::Open(DbFile());
    ASSERT_NE(store, nullptr);
    content = std::make_unique<tuvex::server::ContentStore>(dir / "content");
    pages = std::make_unique<tuvex::server::GamePages>(*store, tuvex::server::ServerClock::Pinned(TEST_TIME), "1.4.2");
    tuvex::server::GameServer::Options options;
    // Port 0 lets the system pick a free port, so tests running side by side don't collide; Bind
    // returns the one chosen.
    options.port = 0;
    options.threads = 8;
    server = std::make_unique<tuvex::server::GameServer>(*pages, *content, options);
    port = server->Bind();
    ASSERT_GT(port, 0);
    // Run occupies this thread until Stop is called. Bind has already returned by now, so the port
    // is known before the client is built.
    thread = std::thread([this] { server->Run(); });
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
    // After 30 seconds without data a request fails and yields a status of 0, so a stuck page
    // can't hang the test.
    client->set_read_timeout(30, 0);
  }

  // GoogleTest calls this even when an ASSERT in SetUp failed, so the server may be null and the
  // thread never started. Stop must precede join, or join would wait for a Run that never returns;
  // destroying a thread still joinable would end the whole program.
  void TearDown() override {
    client.reset();
    if (server) server->Stop();
    if (thread.joinable()) thread.join();
  }

  std::filesystem::path DbFile() const { return dir / "server.sqlite"; }

  Reply PostRaw(const std::string& path, const std::string& body,
                const std::string& type = "application/x-www-form-urlencoded") {
    auto result = client->Post(path.c_str(), body, type.c_str());
    if (!result) return {};
    return {result->status, result->body};
  }
  // Takes the bare page name, so "player_save_latest.php" goes to "/Tuvex/player_save_latest.php".
  // Get and PostRaw take the full path instead.
  Reply Post(const std::string& page, const Fields& fields) {
    return PostRaw("/Tuvex/" + page, platform::Http::EncodeForm(fields));
  }
  Reply Get(const std::string& path) {
    auto result = client->Get(path.c_str());
    if (!result) return {};
    return {result->status, result->body};
  }

  // The first element of a reading page's JSON array, or null when the answer is not one.
  static platform::Json::Value Record(const Reply& reply) {
    auto json = platform::Json::Parse(reply.body);
    // The empty check has to come before the [0]. Both "[]" and "[3]" give null, while [{"a":1}]
    // gives its object.
    if (!json || !json->is_array() || json->empty() || !(*json)[0].is_object()) return nullptr;
    return (*json)[0];
  }

  Reply SaveFull(const std::string& device = DEVICE_A, int cards = 120, int cash = 20000) {
    return Post("player_save_latest.php", FullUpload(PLAYER, device, cards, cash));
  }

  // Members are destroyed in reverse order, so the server goes before the pages, content and store
  // it was built from, and the folder goes last. Keep that order when adding one.
  TempDir dir;
  std::unique_ptr<tuvex::server::SqliteServerStore> store;
  std::unique_ptr<tuvex::server::ContentStore> content;
  std::unique_ptr<tuvex::server::GamePages> pages;
  std::unique_ptr<tuvex::server::GameServer> server;
  std::thread thread;
  std::unique_ptr<httplib::Client> client;
  int port = 0;
};

}  // namespace tuvex::test
