// The content loader's server exchanges: server time with the start-up retry rule, the
// promo-code list, the sibling card list and the data poller "CheckForData".
#include <limits>

#include "data/catalogue/DataLoader.h"
#include "online/DataLoaderObject.h"
#include "online/StartupSteps.h"
#include "online_support.h"
#include "platform/core/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "support/temp_dir.h"

namespace {

using namespace tuvex;
using namespace tuvex::test;

const std::string TIME = "time_get.php";
const std::string CHEATS = "cheat_get.php";
const std::string CARDS = "quenby/player_80_cards.php";

// Routines run on a component made in SetUp, and RunOut turns frames until they end; requests and
// their times are then read from the scripted server, results from the DataLoader singleton.
class DataLoaderRequestsTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    host = platform::CreateObject("DataLoader")->AddComponent<DataLoaderObject>();
    Frame();
  }

  platform::RoutineHandle Run(platform::Routine routine) { return platform::StartRoutine(host, std::move(routine)); }

  // Frames until the routine has ended (at most the given seconds).
  void RunOut(const platform::RoutineHandle& routine, double seconds = 60) {
    // The default limit leaves room for the longest retry run below, whose waits add up to
    // 0+1+2+3+4+5+5 = 20 s.
    const double end = platform::Time() + seconds;
    while (routine.IsRunning() && platform::Time() < end) Frame();
    EXPECT_FALSE(routine.IsRunning());
  }

  DataLoader& Loader() { return DataLoader::Instance(); }

  DataLoaderObject* host = nullptr;
};

// The fetch is made at about 10 s and the time read at 30 s, so 20 s are added to 1'700'000'000.
// Counting from the start of the game instead would give 1'700'000'030.
TEST_F(DataLoaderRequestsTest, ServerTimeRunsOnFromItsFetchByTheRealClock) {
  Script(TIME, "1700000000");
  Advance(10);
  const auto fetch = Run(StartupSteps::Instance().GetTime());
  RunOut(fetch);
  EXPECT_EQ(server.ReceivedAt(TIME)[0].method, "GET");
  Advance(30 - platform::RealtimeSinceStartup());
  EXPECT_EQ(Loader().ServerTime(), 1'700'000'020);
}

TEST_F(DataLoaderRequestsTest, AnUnusableTimeIsAskedAgainAfterTheGrowingWait) {
  // Seven unusable answers, then a good one. The fourth carries a valid number but status 500, so
  // the status is judged as well as the text.
  Script(TIME, {{"null"}, {"12:00"}, {""}, {"1700000000", 500}, {"soon"}, {"null"}, {"12:00"}, {"  1700000000\n"}});
  const auto fetch = Run(StartupSteps::Instance().GetTime());
  RunOut(fetch);
  ASSERT_EQ(server.Count(TIME), 8);
  // Waits of 0, 1, 2, 3, 4, 5, 5 s, each after the answer has come, two frames at most apart.
  ExpectGaps(GapsOf(TIME), {0, 1, 2, 3, 4, 5, 5});
  // Blanks around the number are no reason to ask again.
  EXPECT_NEAR(static_cast<double>(Loader().ServerTime()), 1'700'000'000, 1);
}

TEST_F(DataLoaderRequestsTest, WhileTheRetryRuleAsksAgainTheLoaderSaysItIsWaitingForTheServer) {
  Script(TIME, {{"null"}, {"down", 503}, {"1700000000"}});
  EXPECT_FALSE(Loader().waitingForServer);
  const auto fetch = Run(StartupSteps::Instance().GetTime());
  // The flag after every frame; only its changes are kept. (The server's count of requests is
  // read on another thread, so it cannot say which frame a request left in.)
  std::vector<bool> changes{Loader().waitingForServer};
  const double end = platform::Time() + 30;
  while (fetch.IsRunning() && platform::Time() < end) {
    Frame();
    if (Loader().waitingForServer != changes.back()) changes.push_back(Loader().waitingForServer);
  }
  EXPECT_FALSE(fetch.IsRunning());
  EXPECT_EQ(server.Count(TIME), 3);
  // Set by the first failed attempt, held through the second, cleared by the answer that got
  // through.
  EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));
}

TEST_F(DataLoaderRequestsTest, ATimePast2038IsKeptWhole) {
  Script(TIME, "4102444800");
  RunOut(Run(StartupSteps::Instance().GetTime()));
  // Forced into 32 bits, 4'102'444'800 would turn into -192'522'496. The comparison is >= because
  // the clock runs on after the fetch.
  EXPECT_GE(Loader().ServerTime(), int64_t{4'102'444'800});
  EXPECT_GT(Loader().ServerTime(), int64_t{std::numeric_limits<int32_t>::max()});
}

TEST_F(DataLoaderRequestsTest, AHungRequestFailsAtItsTimeOutAndJoinsTheRetry) {
  platform::Settings::Override("server.timeout_seconds", "2");
  Script(TIME, {{"", 200, true}, {"1700000000"}});
  hanging = 1;
  const auto fetch = Run(StartupSteps::Instance().GetTime());
  Advance(1.9);
  EXPECT_EQ(server.Count(TIME), 1);
  EXPECT_TRUE(fetch.IsRunning());
  // Takes the clock to 2.1 s, just past the 2 s time-out; at 1.9 s the same request was still
  // open.
  Advance(0.2);
  EXPECT_TRUE(LogContains("time_get.php failed: no answer in 2 s"));
  hanging = 0;
  RunOut(fetch, 5);
  EXPECT_EQ(server.Count(TIME), 2);
  // Two seconds of time-out plus the first retry wait of 0 s.
  ExpectGaps(GapsOf(TIME), {2});
}

// The answer "null" is asked again, as with the server time, and the deciphered list replaces OLD
// rather than joining it.
TEST_F(DataLoaderRequestsTest, ThePromoListIsDecipheredAndSplit) {
  Loader().dynamic = {"OLD"};
  Script(CHEATS, {{"null"}, {Helper::Encrypt("FROSTPINE,PEBBLEHOLSTER,GIFT5")}});
  RunOut(Run(StartupSteps::Instance().GetCheat()));
  EXPECT_EQ(server.Count(CHEATS), 2);
  EXPECT_EQ(Loader().dynamic, (std::vector<std::string>{"FROSTPINE", "PEBBLEHOLSTER", "GIFT5"}));
}

// An answer that arrived but does not decipher is not asked again, unlike "null": one request, a
// log line, and the old list stays in use.
TEST_F(DataLoaderRequestsTest, APromoListThatDoesNotDecipherKeepsTheOldOneAndEndsTheFetch) {
  Loader().dynamic = {"OLD"};
  Script(CHEATS, "not a cipher text");
  RunOut(Run(StartupSteps::Instance().GetCheat()));
  EXPECT_EQ(server.Count(CHEATS), 1);
  EXPECT_EQ(Loader().dynamic, (std::vector<std::string>{"OLD"}));
  EXPECT_TRUE(LogContains("cheat_get.php answer does not decipher"));
}

// Without an account the routine ends within a second and sends nothing. With one, "12,x,40"
// yields 12 and 40: the bad entry is dropped without losing the one after it.
TEST_F(DataLoaderRequestsTest, TheSiblingCardListNeedsAnAccountAndSkipsWhatIsNoId) {
  Script(CARDS, Helper::Encrypt("12,x,40"));
  SignIn("");
  RunOut(Run(StartupSteps::Instance().Get80Cards()), 1);
  EXPECT_EQ(server.Count(CARDS), 0);
  EXPECT_TRUE(Loader().wrestlers80.empty());

  SignIn(ACCOUNT);
  RunOut(Run(StartupSteps::Instance().Get80Cards()));
  ASSERT_EQ(server.Count(CARDS), 1);
  EXPECT_EQ(server.ReceivedAt(CARDS)[0].Names(), (std::vector<std::string>{"PlayerID"}));
  EXPECT_EQ(server.ReceivedAt(CARDS)[0].Field("PlayerID"), ACCOUNT);
  EXPECT_EQ(Loader().wrestlers80, (std::vector<int32_t>{12, 40}));
}

TEST_F(DataLoaderRequestsTest, AFailedSiblingAnswerLeavesTheListEmptyWithoutARetry) {
  Script(CARDS, {{"", 500}});
  RunOut(Run(StartupSteps::Instance().Get80Cards()));
  // Ten seconds would hold several of the retry waits used for the server time, so a second
  // request would show up here.
  Advance(10);
  EXPECT_EQ(server.Count(CARDS), 1);
  EXPECT_TRUE(Loader().wrestlers80.empty());
}

// Requests fall at 4, 134, 264 and 394 s after the start; the clock stands at 265.1 s for the
// count of 3 and at 395.1 s for the last list. The retry rule plays no part: after the 500 and the
// "null" the poller simply waits for its next round.
TEST_F(DataLoaderRequestsTest, ThePollerAsksFourSecondsAfterItStartsAndThenEvery130) {
  Script(CHEATS, {{Helper::Encrypt("A,B")}, {"", 500}, {"null"}, {Helper::Encrypt("C")}});
  const double start = platform::Time();
  host->StartCheckForData();
  Advance(3.9);
  EXPECT_EQ(server.Count(CHEATS), 0);
  Advance(0.2);
  ASSERT_EQ(server.Count(CHEATS), 1);
  EXPECT_NEAR(TimesOf(CHEATS)[0] - start, 4, 0.05);
  EXPECT_EQ(Loader().dynamic, (std::vector<std::string>{"A", "B"}));
  Advance(130 * 2 + 1);
  ASSERT_EQ(server.Count(CHEATS), 3);
  EXPECT_EQ(Loader().dynamic, (std::vector<std::string>{"A", "B"})) << "a failed or empty poll keeps the list";
  Advance(130);
  EXPECT_EQ(Loader().dynamic, (std::vector<std::string>{"C"}));
  ExpectGaps(GapsOf(CHEATS), {130, 130, 130});
}

// After 300 s of tutorial the request leaves within 4.1 s, so a round skipped for the tutorial
// does not cost the long wait of 126 s.
TEST_F(DataLoaderRequestsTest, ThePollerFetchesNothingDuringTheTutorial) {
  Script(CHEATS, Helper::Encrypt("A"));
  tutorial = true;
  host->StartCheckForData();
  Advance(300);
  EXPECT_EQ(server.Count(CHEATS), 0);
  tutorial = false;
  Advance(4.1);
  EXPECT_EQ(server.Count(CHEATS), 1);
}

TEST_F(DataLoaderRequestsTest, FocusRegainedMakesTheNextPollFourSecondsLater) {
  Script(CHEATS, Helper::Encrypt("A"));
  Loader().loadingFill = 1;
  host->StartCheckForData();
  Advance(4.1);
  ASSERT_EQ(server.Count(CHEATS), 1);
  Advance(50);  // inside the 126-s wait
  engine->SetFocus(false);
  // Runs past 134 s, when the second poll would have been due, yet none goes out while the focus
  // is away.
  Advance(200);
  EXPECT_EQ(server.Count(CHEATS), 1);
  engine->SetFocus(true);
  const double back = platform::Time();
  Advance(4.1);
  ASSERT_EQ(server.Count(CHEATS), 2);
  EXPECT_NEAR(TimesOf(CHEATS)[1] - back, 4, 0.1);
}

// The test itself does not call StartCheckForData, so it is the return of focus that is on trial;
// 10 s is well over the 4 s a new poller would wait.
TEST_F(DataLoaderRequestsTest, FocusBeforeStartUpHasFinishedStartsNoPoller) {
  Script(CHEATS, Helper::Encrypt("A"));
  Loader().loadingFill = 0.5f;
  engine->SetFocus(false);
  Advance(1);
  engine->SetFocus(true);
  Advance(10);
  EXPECT_EQ(server.Count(CHEATS), 0);
}

}  // namespace

namespace {

const std::string VERSION = "gameversion.php";

// Random bytes from the shared generator, seeded: the same garble on every run.
std::string Garble(std::size_t size) {
  platform::SeedRandom(618);
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>(platform::RandomInt(0, 256)));
  return bytes;
}

// On a host of its own: the content loader's component would run the whole start-up beside it.
class VersionCheckTest : public OnlineTest {};

// Three answers that are no version are each asked again before "1.4.2" is taken: random bytes, a
// version with a word after it (14 characters in all), and one with an empty part between two
// dots.
TEST_F(VersionCheckTest, AGarbledVersionAnswerCountsAsNoAnswerAndIsAskedAgain) {
  LogCapture log;
  auto* host = platform::CreateObject("Host")->AddComponent<platform::Component>();
  Frame();
  Script(VERSION, {{Garble(618)}, {"9.9.9.9.9 beta"}, {"1.4..2"}, {"1.4.2"}});
  std::string version;
  // The routine writes its result through this pointer, so the string has to outlive it.
  const auto check = platform::StartRoutine(host, DataLoaderObject::GetVersion(&version));
  const double end = platform::Time() + 60;
  while (check.IsRunning() && platform::Time() < end) Frame();
  EXPECT_FALSE(check.IsRunning());
  EXPECT_EQ(version, "1.4.2");
  EXPECT_EQ(server.Count(VERSION), 4);
  EXPECT_TRUE(log.Contains("gameversion.php answered no version text (618 bytes)"));
  EXPECT_TRUE(log.Contains("gameversion.php answered no version text (14 bytes)"));
}

// The whole text must match, with no trimming: a trailing newline is refused here although the
// time answer may have one. The cases fix the limits at 16 numbers, 17 being refused, and at 9
// digits per number, 10 being refused. A single number passes.
TEST(DataLoaderVersionAnswer, OnlyNumbersJoinedByDotsAreAVersion) {
  const std::pair<std::string, bool> cases[] = {
      {"1.4.2", true},
      {"9", true},
      {"10.0.123456789", true},
      {"1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16", true},
      {"9.9.9.9.9 beta", false},
      {"", false},
      {"1..2", false},
      {".1", false},
      {"1.", false},
      {"1.4.2\n", false},
      {" 1.4", false},
      {"1.1234567890", false},
      {"1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16.17", false},
      {"null", false},
      {"-1.2", false},
  };
  for (const auto& [text, version] : cases) EXPECT_EQ(DataLoaderObject::IsVersionAnswer(text), version) << text;
}

}  // namespace
