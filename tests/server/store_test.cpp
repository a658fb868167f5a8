// The store under failure and load: an upload whose transaction fails midway leaves the earlier
// record whole, and concurrent uploads and checks from many connections all land.
#include <sqlite3.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data/util/Helper.h"
#include "platform/net/Http.h"
#include "support/server_fixture.h"

namespace {

using namespace tuvex::test;
using tuvex::Helper;

using StoreTest = ServerFixture;

// Runs SQL on the server's file from a connection of its own, as a second process would.
void ExecOnFile(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_busy_timeout(db, 5000);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// The teams upload of the player on device A, carrying teams as its "Teams".
Fields TeamsUpload(const std::string& teams) {
  return {{"PlayerID", PLAYER},
          {"SupportID", SupportId(PLAYER)},
          {"DeviceName", "x"},
          {"DeviceOS", "x"},
          {"Cash", Helper::Encrypt(5)},
          {"Tokens", Helper::Encrypt(5)},
          {"GTokens", Helper::Encrypt(5)},
          {"House", "0"},
          {"Teams", teams},
          {"Skins", Helper::Encrypt("s")},
          {"LastDevice", DEVICE_A}};
}

Fields RecordFields(const platform::Json::Value& record) {
  Fields fields;
  if (!record.is_object()) return fields;
  for (const auto& [name, value] : record.items()) fields.emplace_back(name, platform::Json::Text(value));
  return fields;
}

TEST_F(StoreTest, AFailedUploadLeavesTheEarlierRecordWhole) {
  const Fields first = FullUpload(PLAYER, DEVICE_A, 120, 100);
  ASSERT_EQ(Post("player_save_latest.php", first).body, "ok");
  // The last field of the form fails to be written, after the other 49 have been.
  ExecOnFile(DbFile(),
             "CREATE TRIGGER fail_insert BEFORE INSERT ON record_fields WHEN NEW.name = 'Skins' "
             "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;"
             "CREATE TRIGGER fail_update BEFORE UPDATE ON record_fields WHEN NEW.name = 'Skins' "
             "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;");
  // A field that holds its value already is not written again, so the last one is new.
  Fields second = FullUpload(PLAYER, DEVICE_A, 150, 999);
  ASSERT_EQ(second.back().first, "Skins");
  second.back().second = Helper::Encrypt("skins");
  const Reply failed = Post("player_save_latest.php", second);
  EXPECT_EQ(failed.status, 500);
  const Reply partial = Post("player_teams.php", TeamsUpload(Helper::Encrypt("t")));
  EXPECT_EQ(partial.status, 500);
  ExecOnFile(DbFile(), "DROP TRIGGER fail_insert; DROP TRIGGER fail_update;");

  const auto record = Record(Post("player_get.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_A}}));
  EXPECT_EQ(RecordFields(record), first);
  EXPECT_EQ(Post("player_check.php", {{"PlayerID", PLAYER}}).body,
            std::string(DEVICE_A) + " 120 " + std::to_string(TEST_TIME));
  // The store goes on working once the trouble is gone.
  EXPECT_EQ(Post("player_save_latest.php", FullUpload(PLAYER, DEVICE_A, 150, 999)).body, "ok");
}

// Large values are kept in padded rows, and a small value the record holds already is not
// written again; whatever their length and whether or not they change, they come back to the byte.
TEST_F(StoreTest, ValuesComeBackExactlyAsTheyGrowShrinkAndRepeat) {
  ASSERT_EQ(SaveFull().body, "ok");
  const std::pair<std::size_t, char> steps[] = {
      {4096, 'T'},  {4100, 'T'}, {16384, 'T'}, {16388, 'T'}, {60000, 'T'}, {60000, 'U'},
      {20000, 'T'}, {4092, 'T'}, {4092, 'T'},  {4092, 'U'},  {8, 'T'},     {8, 'T'},
      {8, 'U'},     {0, 'T'},    {0, 'T'},     {12, 'T'},    {32768, 'T'}, {12, 'T'},
  };
  for (const auto& [length, fill] : steps) {
    std::string teams(length, fill);
    if (length >= 8) teams.replace(length - 8, 8, "xyz+/w==");
    const Reply saved = Post("player_teams.php", TeamsUpload(teams));
    ASSERT_EQ(saved.body, "ok") << length;
    const auto record = Record(Post("player_get.php", {{"PlayerID", PLAYER}, {"LastDevice", DEVICE_A}}));
    const std::string back = platform::Json::Text(record, "Teams");
    EXPECT_EQ(back.size(), length);
    EXPECT_TRUE(back == teams) << length << fill;
  }
}

TEST_F(StoreTest, ConcurrentUploadsAndChecksAllLand) {
  constexpr int CLIENTS = 8;
  constexpr int ROUNDS = 10;
  std::atomic<int> failures = 0;
  std::vector<std::thread> clients;
  for (int c = 0; c < CLIENTS; ++c) {
    clients.emplace_back([&, c] {
      httplib::Client http("127.0.0.1", port);
      const std::string player = "player-" + std::to_string(c);
      for (int round = 1; round <= ROUNDS; ++round) {
        const std::string body = platform::Http::EncodeForm(FullUpload(player, DEVICE_A, round, round * 10));
        auto saved = http.Post("/Tuvex/player_save_latest.php", body, "application/x-www-form-urlencoded");
        auto checked = http.Post("/Tuvex/player_check.php", "PlayerID=" + player, "application/x-www-form-urlencoded");
        const std::string expected =
            std::string(DEVICE_A) + " " + std::to_string(round) + " " + std::to_string(TEST_TIME);
        if (!saved || saved->body != "ok" || !checked || checked->body != expected) ++failures;
      }
    });
  }
  for (auto& client : clients) client.join();
  EXPECT_EQ(failures.load(), 0);
  for (int c = 0; c < CLIENTS; ++c) {
    const std::string player = "player-" + std::to_string(c);
    const auto record = Record(Post("player_get.php", {{"PlayerID", player}, {"LastDevice", DEVICE_A}}));
    EXPECT_EQ(Helper::Decrypt(platform::Json::Text(record, "Cash")), std::to_string(ROUNDS * 10)) << player;
  }
}

// A second process (an operator command) may write while the server serves: it waits for the
// server's write rather than failing.
TEST_F(StoreTest, AnotherConnectionWritingWaitsItsTurn) {
  ASSERT_EQ(SaveFull().body, "ok");
  auto other = tuvex::server::SqliteServerStore::Open(DbFile());
  ASSERT_NE(other, nullptr);
  std::thread uploads([&] {
    for (int i = 0; i < 20; ++i) SaveFull(DEVICE_A, 100 + i);
  });
  for (int i = 0; i < 20; ++i) {
    tuvex::server::PromoCode code;
    code.code = "CODE" + std::to_string(i);
    EXPECT_EQ(other->AddPromoCode(code), tuvex::server::StoreStatus::OK);
  }
  uploads.join();
  const auto codes = store->PromoCodes();
  ASSERT_TRUE(codes.Ok());
  EXPECT_EQ(codes.value.size(), 20u);
}

}  // namespace
