// The tuvex-server executable itself: a free port announced through the port file, a clean stop
// on SIGTERM and SIGINT, its command line, an operator command, and a kill -9 in the middle of an
// upload, after which the earlier record is still there whole.
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/net/Http.h"
#include "support/server_fixture.h"
#include "support/server_process.h"
#include "support/temp_dir.h"

namespace {

using namespace tuvex::test;

// Starts the real server program as a child process and judges it from outside, by its replies,
// output, exit code and the files it leaves behind. Servers started within one test share the
// folder in home, so a later one opens the database and content of an earlier one. The usual path
// is to start a server with ServeArgs, wait for the port file, talk over HTTP, then signal and
// wait for the exit. The port file must be removed before a restart, or the old port would be
// read.
class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override { UseTestCipher(); }

  // Port 0 lets the system choose a free port, and the port file tells the test which one it was.
  // The fixed clock makes times in replies predictable.
  std::vector<std::string> ServeArgs() const {
    return {"--port",      "0",
            "--port-file", (home / "port").string(),
            "--db",        (home / "db.sqlite").string(),
            "--content",   (home / "content").string(),
            "--clock",     std::to_string(TEST_TIME)};
  }
  int WaitForPort() const { return ServerProcess::WaitForPort(home / "port"); }

  TempDir home;
};

// Writes and then rolls back from a connection of its own: true while another connection holds
// the write lock, that is, while an upload's transaction is open.
bool WriterActive(sqlite3* db) {
  // IMMEDIATE asks for the write lock at once; a plain BEGIN would put that off and succeed beside
  // a writer. The caller sets the busy timeout to 0 so that the refusal comes without waiting.
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return true;
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

// Runs one or more statements. The error text is allocated by SQLite and has to go back through
// sqlite3_free, which accepts null.
void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
}

TEST_F(ProcessTest, ServesOnAFreePortAndStopsCleanlyOnASignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    std::filesystem::remove(home / "port");
    ServerProcess server(ServeArgs(), home.Path(), "serve" + std::to_string(signal), TEST_KEY, TEST_IV);
    ASSERT_TRUE(server.Started());
    const int port = WaitForPort();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    auto time = client.Get("/Tuvex/time_get.php");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->body, std::to_string(TEST_TIME));
    // A fresh content folder is given the shipped catalogue.
    auto manifest = client.Get("/Tuvex54/iOS/data.manifest");
    ASSERT_TRUE(manifest);
    // Still "1" in the second round, where the content folder already exists: a restart does not
    // publish the catalogue again.
    EXPECT_EQ(manifest->body, "1");
    // The whole output is compared, so one additional line would fail the test.
    EXPECT_EQ(server.Output(), "listening on 127.0.0.1:" + std::to_string(port) + "\n");
    server.Signal(signal);
    EXPECT_EQ(server.Wait(), 0);
  }
}

TEST_F(ProcessTest, CommandLineMistakesAreRefused) {
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  // Asking for help exits with 0 and a refused command line with 2. Port 70000 lies above 65535,
  // the highest there is, and the lone "--port" has no value after it.
  const Case cases[] = {
      {{"--help"}, 0},
      {{"--port", "70000"}, 2},
      {{"--port"}, 2},
      {{"--bogus"}, 2},
      {{"--clock", "yesterday"}, 2},
      {{"--host", "0.0.0.0"}, 2},
      {{"--db", (home / "db.sqlite").string(), "inbox", "add", "--help"}, 0},
      {{"--db", (home / "db.sqlite").string(), "no-such-command"}, 2},
  };
  int n = 0;
  for (const Case& c : cases) {
    ServerProcess run(c.args, home.Path(), "run" + std::to_string(++n), TEST_KEY, TEST_IV);
    EXPECT_EQ(run.Wait(), c.code) << c.args[0];
    if (c.code == 0) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(run.Output().rfind("usage: tuvex-server", 0), 0u) << run.Output();
    }
  }
}

TEST_F(ProcessTest, OperatorCommandsWorkOnTheGivenDatabase) {
  const std::string db = (home / "db.sqlite").string();
  ServerProcess add(
      {"inbox", "add", "--header", "Hello", "--message", "World", "--db", db, "--clock", std::to_string(TEST_TIME)},
      home.Path(), "add", TEST_KEY, TEST_IV);
  // The command must have finished before the server opens the same database. Its global options
  // may follow the command's own.
  ASSERT_EQ(add.Wait(), 0);
  EXPECT_EQ(add.Output(), "inbox message " + std::to_string(TEST_TIME) + " added\n");
  ServerProcess server(ServeArgs(), home.Path(), "serve", TEST_KEY, TEST_IV);
  const int port = WaitForPort();
  ASSERT_GT(port, 0);
  httplib::Client client("127.0.0.1", port);
  auto inbox = client.Get("/Tuvex/inbox_new.php");
  ASSERT_TRUE(inbox);
  const auto json = platform::Json::Parse(inbox->body);
  ASSERT_TRUE(json && json->size() == 1);
  EXPECT_EQ((*json)[0]["Header"], "Hello");
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

TEST_F(ProcessTest, AKillInMidUploadLeavesTheEarlierRecordWhole) {
  const Fields first = FullUpload(PLAYER, DEVICE_A, 120, 100);
  // Declared outside the block because it is compared after the first server is gone.
  std::string before;
  {
    ServerProcess server(ServeArgs(), home.Path(), "first", TEST_KEY, TEST_IV);
    const int port = WaitForPort();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    const auto form = "application/x-www-form-urlencoded";
    auto saved = client.Post("/Tuvex/player_save_latest.php", platform::Http::EncodeForm(first), form);
    ASSERT_TRUE(saved && saved->body == "ok");
    auto read =
        client.Post("/Tuvex/player_get.php", "PlayerID=" + std::string(PLAYER) + "&LastDevice=" + DEVICE_A, form);
    ASSERT_TRUE(read);
    before = read->body;

    // Holds the next upload inside its transaction, part written, for as long as it takes: at
    // "Cards", which changes (a field that holds its value already is not written again).
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((home / "db.sqlite").c_str(), &db), SQLITE_OK);
    // The server may hold a lock while the triggers are created, so this connection waits for up
    // to five seconds; it goes back to 0 before the polling starts.
    sqlite3_busy_timeout(db, 5000);
    // Counting a three-way join of 3000 rows means 27 billion combinations, which keeps the
    // upload's transaction open far longer than the test needs. Insert and update each have a
    // trigger, so the stall works whichever way the field is written.
    Exec(db,
         "CREATE TABLE slow(x);"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
         "INSERT INTO slow SELECT i FROM n;"
         "CREATE TRIGGER stall_insert BEFORE INSERT ON record_fields WHEN NEW.name = 'Cards' "
         "BEGIN SELECT count(*) FROM slow a, slow b, slow c; END;"
         "CREATE TRIGGER stall_update BEFORE UPDATE ON record_fields WHEN NEW.name = 'Cards' "
         "BEGIN SELECT count(*) FROM slow a, slow b, slow c; END;");
    sqlite3_busy_timeout(db, 0);
    // The request blocks until the server dies, so it runs on its own thread; its result does not
    // matter.
    std::thread upload([&] {
      httplib::Client late("127.0.0.1", port);
      late.set_read_timeout(120, 0);
      late.Post("/Tuvex/player_save_latest.php", platform::Http::EncodeForm(FullUpload(PLAYER, DEVICE_A, 150, 999)),
                form);
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool inside = false;
    while (!inside && std::chrono::steady_clock::now() < end) {
      inside = WriterActive(db);
      if (!inside) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Not an ASSERT: returning here would destroy a thread that has not been joined, which ends
    // the whole test program.
    EXPECT_TRUE(inside);
    server.Signal(SIGKILL);
    // Death by a signal is reported as 128 plus its number, 137 for SIGKILL.
    EXPECT_EQ(server.Wait(), 128 + SIGKILL);
    upload.join();
    sqlite3_busy_timeout(db, 5000);
    // The triggers were committed before the upload began, so they outlive the kill and would
    // stall the next server's writes too.
    Exec(db, "DROP TRIGGER stall_insert; DROP TRIGGER stall_update; DROP TABLE slow;");
    sqlite3_close(db);
  }
  std::filesystem::remove(home / "port");
  ServerProcess again(ServeArgs(), home.Path(), "again", TEST_KEY, TEST_IV);
  const int port = WaitForPort();
  ASSERT_GT(port, 0);
  httplib::Client client("127.0.0.1", port);
  const auto form = "application/x-www-form-urlencoded";
  auto read = client.Post("/Tuvex/player_get.php", "PlayerID=" + std::string(PLAYER) + "&LastDevice=" + DEVICE_A, form);
  ASSERT_TRUE(read);
  // The body must match byte for byte, and the check below must still say 120 cards, not the 150
  // of the interrupted upload.
  EXPECT_TRUE(read->body == before);
  auto check = client.Post("/Tuvex/player_check.php", "PlayerID=" + std::string(PLAYER), form);
  ASSERT_TRUE(check);
  EXPECT_EQ(check->body, std::string(DEVICE_A) + " 120 " + std::to_string(TEST_TIME));
  again.Signal(SIGTERM);
  EXPECT_EQ(again.Wait(), 0);
}

}  // namespace
