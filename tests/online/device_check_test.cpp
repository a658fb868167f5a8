// The single-device check "CheckForDevice" of the game root: its waits, its guards, the answers
// that change nothing, and the lost account when another device saved last.
#include "online/GameController.h"
#include "online/PlayerCheckAnswer.h"
#include "online_support.h"
#include "platform/engine/RoutineScheduler.h"

namespace {

using namespace tuvex;
using namespace tuvex::test;

// Runs the game root against a scripted test server and judges the device check by the requests
// that server counts and times. A fixture test scripts the answers of the check page, calls Init
// on the root and moves time on with Advance; what the player would see is read from opened and
// reconnectLabel. No check is sent before Init, so the waits are measured from that call. The two
// parser tests need no root and pin how the answer text is cut into pieces.
const std::string CHECK = "player_check.php";

std::string Mine() { return std::string(THIS_DEVICE) + " 12 1700000000"; }
std::string Theirs() { return std::string(OTHER_DEVICE) + " 12 1700000000"; }

class DeviceCheckTest : public OnlineTest {
 protected:
  // The default answer names this device, so a test that scripts nothing else gets checks without
  // consequences. Init is left to the tests, because the moment of that call starts the waits they
  // measure.
  void SetUp() override {
    OnlineTest::SetUp();
    Script(CHECK, Mine());
    root = AddRoot();
  }

  // Exactly one opened screen is required, so a second opening fails as well. A test that loses
  // the account several times has to clear opened and reconnectLabel in between.
  bool LostTheAccount() const {
    return reconnectLabel == GameController::LOST_CONNECTION && opened.size() == 1 && opened[0] == "GameCenter";
  }

  GameController* root = nullptr;
};

TEST(PlayerCheckAnswerTest, ThreePiecesWithWholeNumbersOrNothing) {
  const auto mine = PlayerCheckAnswer::Parse("abc 12 1700000000");
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->device, "abc");
  EXPECT_EQ(mine->cards, 12);
  EXPECT_EQ(mine->saveTime, 1'700'000'000);
  // A time past 2038 still reads.
  ASSERT_TRUE(PlayerCheckAnswer::Parse("abc 0 4102444800"));
  // 4102444800 is above 2147483647, so the save time has to be held in more than 32 signed bits.
  EXPECT_EQ(PlayerCheckAnswer::Parse("abc 0 4102444800")->saveTime, 4'102'444'800);
  // A leading blank makes the first piece empty but still leaves three pieces, so this parses,
  // with an empty device.
  const auto blank = PlayerCheckAnswer::Parse(" 12 1700000000");
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->device, "");
  // The last text fails because two blanks in a row enclose an empty piece: "abc", "", "12" and
  // "1700000000" are four pieces, not three. "17e8" and "12:00" start with digits but are not
  // whole numbers to their end.
  for (const char* text :
       {"", "null", "abc", "abc 12", " x 1", "abc x 1700000000", "abc 12 12:00", "abc 12 17e8", "abc  12 1700000000"}) {
    EXPECT_FALSE(PlayerCheckAnswer::Parse(text)) << '"' << text << '"';
  }
}

TEST(PlayerCheckAnswerTest, TheLastDeviceIsTheFirstPieceWhateverFollows) {
  // The cut is at the first space and nowhere else: a line break stays part of the device, and a
  // text without a space is the device as a whole.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"abc 12 1700000000", "abc"},
      {"abc", "abc"},
      {"abc 5", "abc"},
      {"abc  x y z", "abc"},
      {" abc 1 2", ""},
      {"", ""},
      {" ", ""},
      {"abc\n 1 2", "abc\n"},
  };
  for (const auto& [text, device] : cases) EXPECT_EQ(PlayerCheckAnswer::LastDevice(text), device) << '"' << text << '"';
}

TEST_F(DeviceCheckTest, TheFirstCheckGoesSixSecondsAfterInitAndTheNextSixtySixLater) {
  Advance(20);
  EXPECT_EQ(server.Count(CHECK), 0) << "nothing before Init";
  const double init = platform::Time();
  root->Init();
  Advance(5.9);
  EXPECT_EQ(server.Count(CHECK), 0);
  // 5.9 s passed without a request; these 0.2 s reach 6.1 s and so cross the mark at 6 s.
  Advance(0.2);
  ASSERT_EQ(server.Count(CHECK), 1);
  EXPECT_NEAR(TimesOf(CHECK)[0] - init, 6, 0.05);
  const auto sent = server.ReceivedAt(CHECK)[0];
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.Names(), (std::vector<std::string>{"PlayerID"}));
  EXPECT_EQ(sent.Field("PlayerID"), ACCOUNT);
  // Later checks fall due 72, 138 and 204 s after Init, and the clock now reaches 204.1 s, which
  // gives four requests and three gaps.
  Advance(66 * 3);
  ExpectGaps(GapsOf(CHECK), {66, 66, 66});
  EXPECT_TRUE(opened.empty());
}

TEST_F(DeviceCheckTest, InitAgainRestartsTheCheckInsteadOfAddingASecondOne) {
  root->Init();
  Advance(3);
  root->Init();
  // The second Init came at 3 s and the clock now reaches 76 s, so checks are due at 9 and 75 s. A
  // surviving first run would have added its own at 6 and 72 s.
  Advance(73);
  ASSERT_EQ(server.Count(CHECK), 2);
  EXPECT_NEAR(TimesOf(CHECK)[0], 9, 0.2) << "six seconds after the second Init";
  ExpectGaps(GapsOf(CHECK), {66});
}

TEST_F(DeviceCheckTest, NoCheckDuringTheTutorialAndTheFirstWithinSixSecondsAfterIt) {
  tutorial = true;
  root->Init();
  Advance(100);
  EXPECT_EQ(server.Count(CHECK), 0);
  tutorial = false;
  const double ended = platform::Time();
  Advance(6.1);
  ASSERT_EQ(server.Count(CHECK), 1);
  // An upper bound alone is tested, since the tutorial may end anywhere within a wait that is
  // already running.
  EXPECT_LE(TimesOf(CHECK)[0] - ended, 6.05);
}

TEST_F(DeviceCheckTest, NoCheckWithoutAnAccount) {
  SignIn("");
  root->Init();
  Advance(100);
  EXPECT_EQ(server.Count(CHECK), 0);
  // Init is not called again: the check started without an account has to notice the sign-in by
  // itself.
  SignIn(ACCOUNT);
  Advance(6.1);
  EXPECT_EQ(server.Count(CHECK), 1);
}

TEST_F(DeviceCheckTest, AnswersThatNameNoOtherDeviceChangeNothing) {
  // Each check takes the next answer; none of them may stop the check or show anything.
  const std::vector<HttpTestServer::Answer> answers = {
      {" x 1"},            // a leading blank: the first piece is empty
      {" 12 1700000000"},  // the same with a whole answer after it
      {"null"},
      {""},
      {Mine()},
      {std::string(THIS_DEVICE)},                  // this device alone
      {std::string(THIS_DEVICE) + " many"},        // this device, whatever follows
      {" " + std::string(OTHER_DEVICE) + " 1 2"},  // another device after a leading blank
      {Theirs(), 500},                             // a failed request
      {Theirs() + " " + std::string(2000, 'x')},   // an answer over its cap
      {Mine()},
  };
  Script(CHECK, answers);
  root->Init();
  // With eleven answers this is 6.5 + 66 * 10 = 666.5 s, just past the last check at 666 s.
  Advance(6.5 + 66 * static_cast<double>(answers.size() - 1));
  ASSERT_EQ(server.Count(CHECK), static_cast<int>(answers.size()));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(reconnectLabel, "");
  // A failed or oversized answer must leave the rhythm alone too, with neither an early retry nor
  // a longer wait.
  ExpectGaps(GapsOf(CHECK), std::vector<double>(answers.size() - 1, 66));
}

TEST_F(DeviceCheckTest, AnotherDeviceShowsTheLostConnectionAndStopsTheCheckAndEveryUpload) {
  // An upload is waiting for its answer when the check learns of the other device.
  Script("player_save_latest.php", {{"", 200, true}});
  Script("player_save_second.php", "OK");
  hanging = 1;
  ServerUpload upload;
  upload.requests.push_back({.page = "player_save_latest.php", .form = [] { return ServerForm().PlayerID(); }});
  upload.requests.push_back({.page = "player_save_second.php", .form = [] { return ServerForm().PlayerID(); }});
  root->Init();
  Advance(1);
  root->StartUpload(std::move(upload));
  Advance(1);
  ASSERT_EQ(server.Count("player_save_latest.php"), 1);

  // Two seconds have passed since Init, so this replaces the fixture's answer before the first
  // check at 6 s asks for it.
  Script(CHECK, Theirs());
  Advance(4.1);
  ASSERT_EQ(server.Count(CHECK), 1);
  EXPECT_TRUE(LostTheAccount());
  EXPECT_EQ(engine->Routines().RunningCount(root), 0u) << "the check and the upload are stopped";

  // The held answer is let go after the stop. If the upload still ran, it would now go on to the
  // second page.
  server.ReleaseHangs();
  hanging = 0;
  Advance(200);
  EXPECT_EQ(server.Count(CHECK), 1) << "no further check";
  EXPECT_EQ(server.Count("player_save_second.php"), 0) << "the stopped upload sends nothing more";
  EXPECT_FALSE(Store().HasKey("LastUpdate"));
  EXPECT_EQ(opened.size(), 1u);
}

// The device check reads the first piece alone: another device named first stops play whatever
// follows it, where the account check would find no answer at all.
TEST_F(DeviceCheckTest, AnotherDeviceNamedFirstStopsPlayWhateverFollows) {
  const std::string other(OTHER_DEVICE);
  for (const std::string& answer : {other, other + " 5", other + " many 1700000000", other + " 12 12:00",
                                    other + " 12 1700000000 extra", other + "  12 1700000000"}) {
    SCOPED_TRACE('"' + answer + '"');
    opened.clear();
    reconnectLabel.clear();
    Script(CHECK, answer);
    // The server's count runs on through the loop, so each round compares with the count before
    // its own Init.
    const int asked = server.Count(CHECK);
    // The round before ended with the check stopped; Init has to be able to start it again.
    root->Init();
    Advance(6.1);
    ASSERT_EQ(server.Count(CHECK), asked + 1);
    EXPECT_TRUE(LostTheAccount());
    EXPECT_EQ(engine->Routines().RunningCount(root), 0u);
  }
}

TEST_F(DeviceCheckTest, FocusRegainedStartsTheCheckAfreshSixSecondsLater) {
  // A full loadingFill is what lets a focus change restart the check; the next test holds it below
  // 1.
  DataLoader::Instance().loadingFill = 1;
  root->Init();
  Advance(6.1);
  ASSERT_EQ(server.Count(CHECK), 1);
  Advance(20);  // into the 60-s wait
  engine->SetFocus(false);
  // The next check was due 72 s after Init, about 46 s from here, so 100 s are enough to show one
  // that kept running.
  Advance(100);
  EXPECT_EQ(server.Count(CHECK), 1) << "no check while out of focus";
  engine->SetFocus(true);
  const double back = platform::Time();
  Advance(6.1);
  ASSERT_EQ(server.Count(CHECK), 2);
  EXPECT_NEAR(TimesOf(CHECK)[1] - back, 6, 0.1);
}

TEST_F(DeviceCheckTest, FocusChangesBeforeStartUpHasFinishedLeaveTheCheckAlone) {
  DataLoader::Instance().loadingFill = 0.888f;
  root->Init();
  Advance(10);
  engine->SetFocus(false);
  Advance(1);
  engine->SetFocus(true);
  // The clock reaches 73.5 s, just past the second check at 72 s. A restart when focus came back
  // at 11 s would have sent one at 17 s and made the first gap 11 s.
  Advance(62.5);
  ASSERT_EQ(server.Count(CHECK), 2);
  ExpectGaps(GapsOf(CHECK), {66});
}

}  // namespace
