// The upload cycle every upload shares: the end-of-frame wait, the values read when the request
// goes, "disconnect", the answer in the log and the "LastUpdate" mark.
#include "online/GameController.h"
#include "online/ServerUpload.h"
#include "online_support.h"
#include "platform/engine/RoutineScheduler.h"

namespace {

using namespace tuvex;
using namespace tuvex::test;

// Runs uploads made of one or more requests through StartUpload and checks what arrives, what is
// logged and whether "LastUpdate" is stored. Each request carries a function that builds its form,
// called only when that request is about to go, so late changes to the values are still sent.
// Requests of one upload go in order, while separate uploads do not wait for each other. The tests
// script the pages first, start the upload on the root and then run frames until it ends.
const std::string FULL = "player_save_latest.php";
const std::string SECOND = "player_save_second.php";

class ServerUploadTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    root = AddRoot();
    // Gives the loader a known server time, since the "LastUpdate" mark is compared with it.
    DataLoader::Instance().serverTime = 1'700'000'000;
  }

  // A two-request upload of the value `cash` points at, the first request tested for
  // "disconnect", as the full uploads are.
  ServerUpload TwoRequests(const int* cash) {
    // Only the pointer is captured, so the form reads the value at sending time. The int must
    // therefore outlive the upload, which holds in these tests because each runs its frames before
    // its local goes out of scope.
    ServerUpload upload;
    upload.requests.push_back({.page = FULL,
                               .form = [cash] { return ServerForm().PlayerID().Number("Cash", *cash); },
                               .testsDisconnect = true});
    upload.requests.push_back({.page = SECOND, .form = [] { return ServerForm().PlayerID(); }});
    return upload;
  }

  int64_t Now() const { return DataLoader::Instance().ServerTime(); }

  // Frames until the upload has ended; true when it did within the seconds.
  bool RunOut(const platform::RoutineHandle& upload, double seconds = 10) {
    // The limit is in game time, so it depends on the frames run and not on how fast the machine
    // is.
    const double end = platform::Time() + seconds;
    while (upload.IsRunning() && platform::Time() < end) Frame();
    return !upload.IsRunning();
  }

  GameController* root = nullptr;
};

TEST_F(ServerUploadTest, AnUploadSendsTheValuesOfTheEndOfTheFrameThatStartedIt) {
  Script(FULL, "OK");
  Script(SECOND, "OK");
  int cash = 100;
  const auto upload = root->StartUpload(TwoRequests(&cash));
  EXPECT_EQ(platform::Http::PendingCount(), 0u) << "the starter returns before anything is sent";
  cash = 250;  // changed by the caller in the same frame
  Frame();
  Frame();
  ASSERT_EQ(server.Count(FULL), 1);
  // The upload was started with 100 and the caller then set 250. Receiving 250 shows that the form
  // was built after the caller's frame code had finished.
  EXPECT_EQ(server.ReceivedAt(FULL)[0].Field("Cash"), "250");
  ASSERT_TRUE(RunOut(upload));
  EXPECT_EQ(server.Count(SECOND), 1);
  EXPECT_EQ(GameController::LastUpdate(), Now());
  EXPECT_TRUE(LogContains("player_save_latest.php answered: OK"));
  EXPECT_TRUE(opened.empty());
}

TEST_F(ServerUploadTest, DisconnectShowsTheLostConnectionGoesOnAndStillMarksLastUpdate) {
  // Both pages answer "disconnect", but only the first request is marked to test for it. If the
  // second tested as well, the list of opened windows would hold two entries.
  Script(FULL, "disconnect");
  Script(SECOND, "disconnect");
  int cash = 1;
  const auto upload = root->StartUpload(TwoRequests(&cash));
  ASSERT_TRUE(RunOut(upload));
  EXPECT_EQ(GameController::LastUpdate(), Now());
  EXPECT_EQ(reconnectLabel, "Lost connection to server. Please restart your game.");
  EXPECT_EQ(opened, (std::vector<std::string>{"GameCenter"})) << "the second request does not test its answer";
  EXPECT_EQ(server.Count(SECOND), 1);
  EXPECT_TRUE(LogContains("player_save_latest.php answered: disconnect"));
}

TEST_F(ServerUploadTest, AFailedRequestIsLoggedNotRepeatedAndStillMarksLastUpdate) {
  // The body says "disconnect" but the status is 500, so the status has to be judged before the
  // body is looked at.
  Script(FULL, {{"disconnect", 500}});
  Script(SECOND, "OK");
  int cash = 1;
  const auto upload = root->StartUpload(TwoRequests(&cash));
  ASSERT_TRUE(RunOut(upload));
  EXPECT_EQ(GameController::LastUpdate(), Now());
  // Ten more seconds after the upload has ended would bring out a delayed repeat.
  Advance(10);
  EXPECT_EQ(server.Count(FULL), 1);
  EXPECT_TRUE(opened.empty()) << "a failed request's body is no answer";
  EXPECT_TRUE(LogContains("player_save_latest.php failed: HTTP 500"));
}

TEST_F(ServerUploadTest, ValuesThatCannotBeReadEndTheUploadWithoutLastUpdate) {
  Script(FULL, "OK");
  Script(SECOND, "OK");
  ServerUpload upload;
  upload.requests.push_back({.page = FULL, .form = [] { return ServerForm().PlayerID(); }});
  // An empty optional means that the values could not be read. The upload ends at that point: the
  // first request has gone, the second is never sent, and the mark that follows the last request
  // is not reached.
  upload.requests.push_back({.page = SECOND, .form = []() -> std::optional<ServerForm> { return std::nullopt; }});
  root->StartUpload(std::move(upload));
  Advance(2);
  EXPECT_EQ(server.Count(FULL), 1);
  EXPECT_EQ(server.Count(SECOND), 0);
  EXPECT_FALSE(Store().HasKey("LastUpdate"));
}

TEST_F(ServerUploadTest, AWaitInSecondsAndAnUploadThatMarksNothing) {
  Script("player_finisher.php", "OK");
  ServerUpload upload;
  // Replaces the end-of-frame wait with a timed one, and waitSeconds gives its length.
  upload.firstWait = ServerUpload::FirstWait::SECONDS;
  upload.waitSeconds = 1;
  upload.setsLastUpdate = false;
  upload.requests.push_back({.page = "player_finisher.php", .form = [] { return ServerForm().PlayerID(); }});
  const double start = platform::Time();
  root->StartUpload(std::move(upload));
  Advance(3);
  ASSERT_EQ(server.Count("player_finisher.php"), 1);
  EXPECT_NEAR(TimesOf("player_finisher.php")[0] - start, 1, 0.05);
  // The request arrived, so the missing key is due to setsLastUpdate being off and not to an
  // upload that broke off.
  EXPECT_FALSE(Store().HasKey("LastUpdate"));
}

TEST_F(ServerUploadTest, UploadsStartedTogetherRunSideBySide) {
  Script(FULL, "OK");
  Script(SECOND, "OK");
  Script("player_finisher.php", "OK");
  int cash = 5;
  root->StartUpload(TwoRequests(&cash));
  ServerUpload finishers;
  finishers.requests.push_back({.page = "player_finisher.php", .form = [] { return ServerForm().PlayerID(); }});
  root->StartUpload(std::move(finishers));
  root->StartUpload(TwoRequests(&cash));
  Advance(2);
  // Two uploads of the same pages give two requests to each, so a new upload neither replaces nor
  // stops one still running.
  EXPECT_EQ(server.Count(FULL), 2);
  EXPECT_EQ(server.Count(SECOND), 2);
  EXPECT_EQ(server.Count("player_finisher.php"), 1);
}

}  // namespace
