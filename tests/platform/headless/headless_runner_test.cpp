// The headless script runner, in process: exit codes, FAIL lines, store and tree commands, waits.
#include <sstream>
#include <stdexcept>

#include "platform/core/Random.h"
#include "platform/engine/Wait.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/net/Http.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Notifications.h"
#include "platform/widgets/UIButton.h"
#include "support/engine_fixture.h"
#include "support/http_test_server.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Runs headless scripts in process against a small object tree and checks the exit code, the
// printed text and the number of frames used. A script gives 0 when it passes, 1 when a command
// fails and 2 when a line is malformed. Run empties both streams and makes a new runner on the
// fixture's engine, so frames, objects and stored values carry over between runs in one test.
// ShowLater supplies the delayed change that scripts wait for: when started, it launches a routine
// that activates its target after one second.
class ShowLater : public platform::Component {
 public:
  // Has to be set before Start runs, since Start hands it on and Reveal uses it without a null
  // check.
  GameObject* target = nullptr;

 protected:
  // Static, with the target as a parameter, so the suspended routine holds its own copy of the
  // pointer and needs nothing from the component. The target itself must still exist when the wait
  // ends.
  static platform::Routine Reveal(GameObject* target) {
    co_await platform::WaitForSeconds(1);
    target->SetActive(true);
  }
  void Start() override { StartRoutine(Reveal(target)); }
};

class Bomb : public platform::Component {
 protected:
  void Update() override {
    // Testing for equality makes this throw in frame 2 only, so a script that runs one frame per
    // line fails on exactly one line.
    if (platform::FrameCount() == 2) throw std::runtime_error("boom");
  }
};

class HeadlessTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // An in-memory store gives each test an empty one of its own and keeps values written by
    // scripts out of saved data.
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    GameObject* safe = platform::CreateObject("SafeArea");
    GameObject* main = platform::CreateObject("Main", safe);
    GameObject* popup = platform::CreateObject("Popup", main);
    popup->SetActive(false);
    // The component sits on the active parent and points at the hidden child that it will show.
    main->AddComponent<ShowLater>()->target = popup;
  }

  int Run(const std::string& script, HeadlessOptions options = {}) {
    out.str("");
    err.str("");
    HeadlessRunner runner(*engine, options, out, err);
    return runner.RunText(script);
  }

  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(HeadlessTest, PassingScriptExitsZero) {
  // A key with a space needs quotes, while a string value takes the rest of the line and does not.
  // Stored bytes compare by value, so 00ff10 matches 00FF10.
  const int code =
      Run("# the popup shows after a second\n"
          "assert-inactive SafeArea/Main/Popup\n"
          "wait-until active SafeArea/Main/Popup 2\n"
          "assert-active SafeArea/Main/Popup\n"
          "set-store Cash int 1500\n"
          "set-store \"Player Name\" string Big Vic\n"
          "set-store Rate float 0.87\n"
          "set-store Music bool true\n"
          "set-store Blob bytes 00ff10\n"
          "assert-store Cash 1500\n"
          "assert-store \"Player Name\" Big Vic\n"
          "assert-store Rate 0.87\n"
          "assert-store Music true\n"
          "assert-store Blob 00FF10\n"
          "assert-store-missing Tokens\n"
          "frames 3\n"
          "advance 0.5\n"
          "seed 42\n"
          "focus off\n"
          "frames 1\n");
  EXPECT_EQ(code, 0) << out.str() << err.str();
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(platform::KeyValueStore::Instance().GetString("Player Name"), "Big Vic");
  // What a script changes in the engine stays changed after the run.
  EXPECT_FALSE(engine->HasFocus());
  // The reveal starts in frame 1 and waits 1 s: it shows in frame 31; then 3 + 15 + 1 frames.
  EXPECT_EQ(platform::FrameCount(), 50);
}

TEST_F(HeadlessTest, FailuresPrintTheLineAndExitOne) {
  const int code =
      Run("set-store Cash int 10\n"
          "assert-store Cash 11\n"
          "\n"
          "assert-active SafeArea/Main/Popup\n"
          "assert-active SafeArea/Nowhere\n"
          "assert-store-missing Cash\n"
          "assert-log a line nobody wrote\n");
  EXPECT_EQ(code, 1);
  EXPECT_EQ(out.str(),
            "FAIL line 2: expected Cash = 11 got int 10\n"
            "FAIL line 4: expected SafeArea/Main/Popup active got inactive\n"
            "FAIL line 5: expected SafeArea/Nowhere active got missing\n"
            "FAIL line 6: expected Cash missing got int 10\n"
            "FAIL line 7: expected a log line containing \"a line nobody wrote\" got none\n");
}

TEST_F(HeadlessTest, StopOnFailEndsAtTheFirstFailure) {
  HeadlessOptions options;
  options.stopOnFail = true;
  EXPECT_EQ(Run("assert-active SafeArea/Main/Popup\nframes 10\n", options), 1);
  // Still zero because the run ended before it reached the frames command.
  EXPECT_EQ(platform::FrameCount(), 0);
}

TEST_F(HeadlessTest, WaitUntilTimesOut) {
  EXPECT_EQ(Run("wait-until active SafeArea/Main/Popup 0.5\n"), 1);
  EXPECT_EQ(out.str(), "FAIL line 1: expected SafeArea/Main/Popup active within 0.5s got inactive\n");
  // The wait is measured in engine time: 0.5 s at 30 frames a second is 15 frames, half of what
  // the popup needs.
  EXPECT_EQ(platform::FrameCount(), 15);
}

TEST_F(HeadlessTest, WaitUntilNetIdleRunsFramesUntilEveryRequestIsAnswered) {
  HttpTestServer server;
  EXPECT_EQ(Run("wait-until net-idle\n"), 0) << out.str();
  EXPECT_EQ(platform::FrameCount(), 0) << "an idle network needs no frame";

  // The slow page answers after 300 ms of real time: a wait shorter than that gives up.
  auto late = Http::Get(server.Url("/slow"));
  EXPECT_EQ(Run("wait-until net-idle 0.1\n"), 1);
  EXPECT_EQ(out.str(), "FAIL line 1: expected no request pending within 0.1s got 1 request(s) pending\n");
  // The limit is only an upper bound; the wait ends once the answer has arrived.
  EXPECT_EQ(Run("wait-until net-idle 30\n"), 0) << out.str();
  EXPECT_TRUE(late->IsDone());
  EXPECT_EQ(late->Body(), "late");
  EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HeadlessTest, MalformedScriptExitsTwoBeforeRunningAnything) {
  // The first line is valid on purpose: with a frame count of zero, it proves that the whole
  // script is checked before any command runs.
  const int code =
      Run("frames 5\n"
          "advance soon\n"
          "teleport SafeArea\n"
          "set-store Cash int lots\n"
          "set-store Cash money 5\n"
          "focus maybe\n"
          "assert-store \"unclosed 5\n"
          "wait-until sunrise\n"
          "wait-until net-idle soon\n");
  EXPECT_EQ(code, 2);
  EXPECT_EQ(platform::FrameCount(), 0) << "nothing runs when a line is malformed";
  const std::string errors = err.str();
  // Every bad line, 2 to 9, has its own message, so checking goes on after the first error.
  for (int line = 2; line <= 9; ++line) {
    EXPECT_NE(errors.find("line " + std::to_string(line) + ": syntax error"), std::string::npos) << errors;
  }
  EXPECT_EQ(errors.find("line 1:"), std::string::npos);
}

TEST_F(HeadlessTest, DumpsAndLogAssertions) {
  // Logged before the script starts, so assert-log is shown to find lines that the script did not
  // cause itself.
  platform::Log("catalogue loaded with 3 cards");
  const int code =
      Run("set-store b int 2\n"
          "set-store a string x\n"
          "set-store other bool false\n"
          "dump-store\n"
          "dump-store a\n"
          "dump-tree SafeArea\n"
          "assert-log catalogue loaded\n");
  EXPECT_EQ(code, 0) << out.str();
  // The store is listed by key and not in the order of writing: a comes before b although b was
  // set first. With a key, only that entry is printed. The tree starts at the named object,
  // indents two spaces per level and puts component names in braces.
  EXPECT_EQ(out.str(),
            "a string x\n"
            "b int 2\n"
            "other bool false\n"
            "a string x\n"
            "SafeArea\n"
            "  Main {ShowLater}\n"
            "    Popup [inactive]\n");
}

TEST_F(HeadlessTest, DumpNotificationsListsThePendingOnesSoonestFirst) {
  // Pending notifications are shared state, so the test clears them at the start and again at the
  // end.
  platform::Notifications::Reset();
  EXPECT_EQ(Run("dump-notifications\n"), 0);
  EXPECT_EQ(out.str(), "");
  platform::Notifications::Schedule("Come Back and Play", "Your fans are ready for a show!", "game_channel0",
                                    1'773'432'000);
  // Scheduled second, so it gets number 2, but it is due 302,400 seconds earlier than the first
  // and is therefore listed above it.
  platform::Notifications::Schedule("Daily Shop Refresh", "There are new cards in your Shop!", "reminder_channel1",
                                    1'773'129'600);
  EXPECT_EQ(Run("dump-notifications\n"), 0);
  EXPECT_EQ(out.str(),
            "2 2026-03-10T08:00:00Z reminder_channel1 \"Daily Shop Refresh\" \"There are new cards in your Shop!\"\n"
            "1 2026-03-13T20:00:00Z game_channel0 \"Come Back and Play\" \"Your fans are ready for a show!\"\n");
  EXPECT_EQ(Run("dump-notifications all\n"), 2) << "it takes no argument";
  platform::Notifications::Reset();
}

TEST_F(HeadlessTest, FailOnExceptionFailsTheLineThatRanIt) {
  platform::CreateObject("Bomb")->AddComponent<Bomb>();
  HeadlessOptions options;
  options.failOnException = true;
  EXPECT_EQ(Run("frames 1\nframes 1\nframes 1\n", options), 1);
  EXPECT_EQ(out.str(), "FAIL line 2: expected no exception got 1 exception(s)\n");
  EXPECT_EQ(Run("frames 3\n"), 0) << "without the option an exception only logs";
}

TEST_F(HeadlessTest, ModulesCanAddCommands) {
  int taps = 0;
  // A module command has two parts: a check that returns an error text or nullopt, and an action
  // that returns whether it succeeded. The check runs while the script is being read, so the
  // action can use args[0] without testing the count.
  HeadlessRunner::RegisterCommand(
      "test-tap",
      [](const HeadlessRunner::Command& c) -> std::optional<std::string> {
        if (c.args.size() != 1) return "test-tap takes a path";
        return std::nullopt;
      },
      [&](HeadlessRunner& r, const HeadlessRunner::Command& c) {
        ++taps;
        if (r.GetEngine().FindPath(c.args[0])) return true;
        // Fail prints the expected and actual text with the line number, and its result becomes
        // that of the command.
        return r.Fail(c, "a tappable " + c.args[0], "missing");
      });
  EXPECT_EQ(Run("test-tap SafeArea/Main\ntest-tap Nope\n"), 1);
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(out.str(), "FAIL line 2: expected a tappable Nope got missing\n");
  // The check refuses a call without a path, which makes the script malformed and gives 2, not a
  // failed command.
  EXPECT_EQ(Run("test-tap\n"), 2);
}

TEST(HeadlessParseTest, QuotesAndRestOfLine) {
  std::string error;
  auto c = HeadlessRunner::ParseLine("  assert-text \"Main/Title Bar\"   Hello  <b>world</b>  ", 3, error);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->name, "assert-text");
  // The quoted path counts as one argument although it contains a space; the two words after it
  // are the others.
  ASSERT_EQ(c->args.size(), 3u);
  EXPECT_EQ(c->args[0], "Main/Title Bar");
  // Rest takes the text as written, so the double space inside survives while the blanks at the
  // end of the line are dropped.
  EXPECT_EQ(c->Rest(1), "Hello  <b>world</b>");
  auto quoted = HeadlessRunner::ParseLine("assert-log \"two  spaces \\\"quoted\\\"\"", 1, error);
  ASSERT_TRUE(quoted);
  // When the rest is one quoted argument, its outer quotes are removed and each \" becomes a plain
  // quote.
  EXPECT_EQ(quoted->Rest(0), "two  spaces \"quoted\"");
  // A failed parse returns an empty result and leaves the reason in error.
  EXPECT_FALSE(HeadlessRunner::ParseLine("assert-log \"open", 1, error));
  EXPECT_EQ(error, "unclosed quote");
}

}  // namespace

// Adds two buttons under the fixture's Main and switches one off, which the dump marks as
// "(locked)" after the component name. The new objects are listed after Popup, in the order they
// were created.
TEST_F(HeadlessTest, DumpedTreesMarkTheControlsThatTakeNoTaps) {
  GameObject* main = engine->FindPath("SafeArea/Main");
  // Stops the test here if the path is not found, because the buttons below need this parent.
  ASSERT_NE(main, nullptr);
  platform::CreateObject("Live", main)->AddComponent<platform::UIButton>();
  platform::CreateObject("Greyed", main)->AddComponent<platform::UIButton>()->SetInteractable(false);
  EXPECT_EQ(Run("dump-tree SafeArea/Main\n"), 0) << err.str();
  EXPECT_EQ(out.str(),
            "Main {ShowLater}\n"
            "  Popup [inactive]\n"
            "  Live {UIButton}\n"
            "  Greyed {UIButton (locked)}\n");
}
