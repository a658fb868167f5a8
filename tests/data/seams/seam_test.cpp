// The seam a lower layer calls an upper class through: the registered answer, or the least the
// caller expects with one log line, and what the seam classes answer before anything registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/seams/GameControllerSeam.h"
#include "data/seams/IPlayerController.h"
#include "data/seams/Seam.h"
#include "data/seams/SoundControllerSeam.h"
#include "data/seams/UIControllerSeam.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/ScreenState.h"
#include "data/session/TutorialState.h"
#include "platform/core/Log.h"

namespace {

using namespace tuvex;

class SeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ring holds a limited number of lines and drops the oldest, so it must be roomy enough
    // for every line a test counts. It is shared by the whole process, so it is also emptied
    // before each test; otherwise a warning from an earlier test would be counted again.
    platform::SetLogRingSize(500);
    platform::ClearLogRing();
  }

  // Counts lines, not occurrences: a line that holds the needle twice adds one. The match is a
  // plain substring search, so a needle that is just a seam's name finds its warnings whatever
  // text follows the name.
  static std::size_t LinesWith(const std::string& needle) {
    const auto lines = platform::RecentLogLines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(needle) != std::string::npos; }));
  }
};

// The log line is the seam's name, a space and its text. Two unanswered asks (5 and 6) return -1
// both times but leave one line, so the count expected below is 1 and not 2.
TEST_F(SeamTest, AnUnansweredQuestionGetsTheFallbackItWasMadeWithAndIsLoggedOnce) {
  Seam<int32_t(int32_t)> none{"UIExample.Count", "asked before the example started: none", -1};
  Seam<int32_t(int32_t)> seven{"UIExample.Other", "asked before the example started: seven", 7};
  EXPECT_FALSE(none.IsRegistered());
  EXPECT_EQ(none.Ask(5), -1);
  EXPECT_EQ(none.Ask(6), -1);
  EXPECT_EQ(seven.Ask(5), 7);
  EXPECT_EQ(LinesWith("UIExample.Count asked before the example started: none"), 1u);
  EXPECT_EQ(LinesWith("UIExample.Other asked before the example started: seven"), 1u);
  // A string can be moved from, unlike the integers above. If Ask gave its stored fallback away,
  // the second call would return an empty string, which is why it is asked twice.
  Seam<std::string()> text{"UIExample.Text", "unanswered", std::string("fallback")};
  EXPECT_EQ(text.Ask(), "fallback");
  EXPECT_EQ(text.Ask(), "fallback") << "the fallback is handed out, never used up";
}

TEST_F(SeamTest, TheRegisteredAnswerIsAskedWithTheArguments) {
  Seam<int32_t(int32_t)> seam{"UIExample.Count", "unanswered", -1};
  std::vector<int32_t> asked;
  seam.Register([&](int32_t n) {
    asked.push_back(n);
    return n * 2;
  });
  EXPECT_TRUE(seam.IsRegistered());
  EXPECT_EQ(seam.Ask(21), 42);
  EXPECT_EQ(seam.Ask(3), 6);
  EXPECT_EQ(asked, (std::vector<int32_t>{21, 3}));
  // Searching for the bare name catches a warning of any wording, so zero lines proves that an
  // answered question logs nothing.
  EXPECT_EQ(LinesWith("UIExample.Count"), 0u);
}

// One unanswered ask comes before the registration and two come after it ends. The expected count
// is 2: one line for the first stretch and one for the second, whose repeat stays silent. The
// warning is therefore once per unanswered stretch, not once in the life of the seam.
TEST_F(SeamTest, UnregisteringBringsBackTheFallbackAndItsLogLine) {
  Seam<bool()> seam{"UIExample.IsOpen", "unanswered: no", false};
  seam.Ask();
  seam.Register([] { return true; });
  EXPECT_TRUE(seam.Ask());
  seam.Unregister();
  EXPECT_FALSE(seam.IsRegistered());
  EXPECT_FALSE(seam.Ask());
  EXPECT_FALSE(seam.Ask());
  EXPECT_EQ(LinesWith("UIExample.IsOpen unanswered: no"), 2u);
}

// The memory of having warned belongs to one seam. If it were shared, the second seam would stay
// silent; if there were none, the first, asked twice, would log two lines.
TEST_F(SeamTest, EachSeamWarnsForItself) {
  Seam<bool()> first{"UIExample.First", "unanswered", false};
  Seam<bool()> second{"UIExample.Second", "unanswered", false};
  first.Ask();
  second.Ask();
  first.Ask();
  EXPECT_EQ(LinesWith("UIExample.First"), 1u);
  EXPECT_EQ(LinesWith("UIExample.Second"), 1u);
}

// A seam that returns nothing needs no fallback. Calls made before registration are dropped and
// not queued: after the answer registers, only "seen" arrives, and neither "lost" nor "lost too"
// is replayed.
TEST_F(SeamTest, ACallRunsTheAnswerOrNothing) {
  Seam<void(const std::string&)> seam{"UIExample.Show", "called before the example started: skipped"};
  std::vector<std::string> shown;
  seam.Call("lost");
  seam.Call("lost too");
  EXPECT_EQ(LinesWith("UIExample.Show called before the example started: skipped"), 1u);
  seam.Register([&](const std::string& text) { shown.push_back(text); });
  seam.Call("seen");
  EXPECT_EQ(shown, (std::vector<std::string>{"seen"}));
}

TEST_F(SeamTest, TheSeamClassesAndTheScreenStateAnswerAsWhileNoScreenIsOpen) {
  // The screen state is one shared object, so it is put back to its defaults first; otherwise
  // belts or flags set by another test would decide the answers below.
  ScreenState::Instance() = {};
  EXPECT_FALSE(ScreenState::Instance().isCurrentOtherFed);
  EXPECT_FALSE(ScreenState::Instance().isPreviousMic);
  EXPECT_FALSE(ScreenState::Instance().isFlip);
  EXPECT_TRUE(ScreenState::Instance().FedBelts(2).empty());
  EXPECT_FALSE(BookingSession::Instance().week);
  EXPECT_FALSE(BookingSession::Instance().IsCrossover());
  EXPECT_FALSE(TutorialState::IsRunning());
  // The seam is static and may still hold an answer from another test. Dropping it makes sure the
  // zero vector and the log line below come from the unanswered seam.
  GameControllerSeam::getActiveCashPosition.Unregister();
  const platform::Vector3 counter = GameControllerSeam::getActiveCashPosition.Ask();
  EXPECT_EQ(counter.x, 0.0f);
  EXPECT_EQ(counter.y, 0.0f);
  EXPECT_EQ(counter.z, 0.0f);
  EXPECT_EQ(LinesWith("GameController.GetActiveCashPosition called before its screen registered it"), 1u);
}

TEST_F(SeamTest, TheBeltsOfAFederationOutsideTheListAreNone) {
  ScreenState::Instance() = {};
  ScreenState::Instance().fedBelts = {{"Belts/0_0", "Belts/0_1"}, {"Belts/1_0"}};
  EXPECT_EQ(ScreenState::Instance().FedBelts(0), (std::vector<std::string>{"Belts/0_0", "Belts/0_1"}));
  EXPECT_EQ(ScreenState::Instance().FedBelts(1), (std::vector<std::string>{"Belts/1_0"}));
  // With two entries the valid indices are 0 and 1, so 2 is the first one past the end. A negative
  // index must be caught before it is turned into an unsigned one, which would make it huge.
  for (int32_t outside : {-1, 2, 3}) EXPECT_TRUE(ScreenState::Instance().FedBelts(outside).empty()) << outside;
  ScreenState::Instance() = {};
}

TEST_F(SeamTest, TheCashPiecesAreMissingAndTheCashLoopSilentUntilTheirClassesRegister) {
  ScreenState::Instance() = {};
  EXPECT_EQ(ScreenState::Instance().cashImage.Get(), nullptr);
  EXPECT_EQ(ScreenState::Instance().decashImage.Get(), nullptr);
  EXPECT_EQ(ScreenState::Instance().cashArea.Get(), nullptr);

  SoundControllerSeam::playCashLoop.Unregister();
  SoundControllerSeam::stopCashLoop.Unregister();
  SoundControllerSeam::playCashLoop.Call();
  SoundControllerSeam::playCashLoop.Call();
  SoundControllerSeam::stopCashLoop.Call();
  // Two calls to start the loop leave one line, and the stop seam logs its own.
  EXPECT_EQ(LinesWith("SoundController.PlayCashLoop called before the sound manager registered it"), 1u);
  EXPECT_EQ(LinesWith("SoundController.StopCashLoop called before the sound manager registered it"), 1u);
  std::vector<std::string> calls;
  SoundControllerSeam::playCashLoop.Register([&] { calls.emplace_back("play"); });
  SoundControllerSeam::stopCashLoop.Register([&] { calls.emplace_back("stop"); });
  SoundControllerSeam::playCashLoop.Call();
  SoundControllerSeam::stopCashLoop.Call();
  // The registered lambdas hold a reference to the local list of calls, while the seams outlive
  // the test. They must be unregistered before the list goes out of scope, or a later call would
  // write to a destroyed vector.
  SoundControllerSeam::playCashLoop.Unregister();
  SoundControllerSeam::stopCashLoop.Unregister();
  EXPECT_EQ(calls, (std::vector<std::string>{"play", "stop"}));
}

TEST_F(SeamTest, ThePlayerStateStandInAnswersAsAFreshInstall) {
  // Clearing the registered player must still leave an object behind, as Instance() returns a
  // reference that callers read without a check.
  IPlayerController::Register(nullptr);
  const IPlayerController& player = IPlayerController::Instance();
  EXPECT_EQ(player.Federation(), -1);
  EXPECT_EQ(player.SecondFederation(), -1);
  EXPECT_EQ(player.Commissioner(), -1);
  EXPECT_EQ(player.GameMode(), GameMode::PROGRAMM);
  EXPECT_EQ(player.Year(), 0);
  EXPECT_EQ(player.Month(), 0);
  EXPECT_EQ(player.ChampOneType(), Segment::TitleMatchType::NONE);
  EXPECT_EQ(player.ChampTwoType(), Segment::TitleMatchType::NONE);
}

// Messages are not limited to one warning as plain seams are: each text is different and must not
// be lost, so both are logged. Once a pop-up is registered the message goes there instead, and the
// log stays free of it.
TEST_F(SeamTest, EveryMessageWithoutAPopUpGoesToTheLog) {
  UIPopUpSeam::ShowMessage("first message");
  UIPopUpSeam::ShowMessage("second message");
  EXPECT_EQ(LinesWith("its message was: first message"), 1u);
  EXPECT_EQ(LinesWith("its message was: second message"), 1u);
  std::vector<std::string> shown;
  // The message arrives as a view that may not outlive the call, so it is copied into a string
  // before it is kept.
  UIPopUpSeam::showMessage.Register([&](std::string_view message) { shown.emplace_back(message); });
  UIPopUpSeam::ShowMessage("third message");
  UIPopUpSeam::showMessage.Unregister();
  EXPECT_EQ(shown, (std::vector<std::string>{"third message"}));
  EXPECT_EQ(LinesWith("third message"), 0u);
}

// The warning carries the screen's name, and the second screen gets its own line even though the
// first has already been logged.
TEST_F(SeamTest, EverySkippedScreenIsLoggedByName) {
  UIControllerSeam::Open("FedSelect");
  UIControllerSeam::Open("SchemeSelect");
  EXPECT_EQ(LinesWith("UIController.Open(FedSelect)"), 1u);
  EXPECT_EQ(LinesWith("UIController.Open(SchemeSelect)"), 1u);
}

}  // namespace
