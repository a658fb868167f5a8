// The token event report of the player state: its seven fields in order, its guards, and that a
// new report lets only the earlier report go.
#include <set>

#include "online/GameController.h"
#include "online/TokenReport.h"
#include "online_support.h"
#include "platform/engine/RoutineScheduler.h"
#include "player/PlayerController.h"

namespace {

using namespace tuvex;
using namespace tuvex::test;

// Sends token events for the player and checks the posted fields, the guards and what happens to
// an earlier report. Send posts at once and leaves a routine on the root's game object waiting for
// the answer. The next Send stops that routine, but the request already made still arrives.
// Routines are counted separately for the game object and for the root component, since only the
// former may be stopped.
const std::string TOKENS = "token_event.php";

class TokenReportTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    Script(TOKENS, "OK");
    root = AddRoot();
    root->Init();
  }

  tuvex::PlayerController& Player() { return root->Player(); }

  GameController* root = nullptr;
};

TEST_F(TokenReportTest, PromotePostsTheSevenFieldsInOrderAtOnce) {
  Player().SetTokens(7);
  Player().SetCash(1500);
  // The count is taken from the player and not written as a number, so the test holds whatever
  // cards Init deals.
  const std::size_t cards = Player().MyCards().size();
  TokenReport::Send(Player(), "Promote");
  // Unlike an upload, a report has no end-of-frame wait, so its request is already pending before
  // any frame has run.
  EXPECT_GT(platform::Http::PendingCount(), 0u) << "the request goes as the report starts";
  Frame();
  ASSERT_EQ(server.Count(TOKENS), 1);
  const auto sent = server.ReceivedAt(TOKENS)[0];
  EXPECT_EQ(sent.Names(),
            (std::vector<std::string>{"SupportID", "Event", "Earning", "Tokens", "Cash", "Cards", "Device"}));
  EXPECT_EQ(sent.Field("SupportID"), GameController::SupportKey());
  EXPECT_EQ(sent.Field("Event"), "Promote");
  EXPECT_EQ(sent.Field("Earning"), "0");
  EXPECT_EQ(sent.Field("Tokens"), "7");
  EXPECT_EQ(sent.Field("Cash"), "1500");
  EXPECT_EQ(sent.Field("Cards"), std::to_string(cards));
  EXPECT_EQ(sent.Field("Device"), platform::Device::Model());
  Advance(1);
  EXPECT_FALSE(LogContains("token_event.php answered")) << "the answer is not read";
  EXPECT_FALSE(Store().HasKey("LastUpdate"));
}

TEST_F(TokenReportTest, ReportedInTheTutorialButNeverWithoutAnAccount) {
  tutorial = true;
  TokenReport::Send(Player(), "Gift");
  Frame();
  EXPECT_EQ(server.Count(TOKENS), 1);
  // An empty user id means no account. The count then stays at the one report sent during the
  // tutorial.
  SignIn("");
  TokenReport::Send(Player(), "Gift");
  Advance(1);
  EXPECT_EQ(server.Count(TOKENS), 1);
}

TEST_F(TokenReportTest, TwoEventsInOneFrameSendTwoReports) {
  // The second call stops the routine of the first while its request is under way. Both must still
  // arrive, so the stop may not cancel the request.
  TokenReport::Send(Player(), "TradeToken");
  TokenReport::Send(Player(), "RefreshShop");
  Advance(1);
  ASSERT_EQ(server.Count(TOKENS), 2);
  // Two connections: either may arrive first.
  std::set<std::string> events;
  for (const auto& sent : server.ReceivedAt(TOKENS)) events.insert(sent.Field("Event"));
  EXPECT_EQ(events, (std::set<std::string>{"TradeToken", "RefreshShop"}));
}

TEST_F(TokenReportTest, ANewReportStopsOnlyTheEarlierReport) {
  // The answer is held back so that the first report is still waiting when the second one starts.
  Script(TOKENS, {{"", 200, true}});
  hanging = 1;
  platform::GameObject* object = root->GetGameObject();
  TokenReport::Send(Player(), "UnlockTeam");
  Advance(1);
  EXPECT_EQ(engine->Routines().RunningCount(object), 1u) << "the report waits for its answer";
  Script("player_check.php", std::string(THIS_DEVICE) + " 1 1");
  hanging = 2;
  TokenReport::Send(Player(), "YearEnd");
  // A count of 2 would mean that the earlier routine was left running, and 0 that the new report
  // had stopped itself.
  EXPECT_EQ(engine->Routines().RunningCount(object), 1u) << "the earlier report is let go, the new one waits";
  // The device check belongs to the component and not to the game object. Stopping by game object
  // and everything on it would end the check as well.
  EXPECT_EQ(engine->Routines().RunningCount(root), 1u) << "the root's device check is untouched";
  Advance(6);
  EXPECT_EQ(server.Count("player_check.php"), 1) << "the root's device check runs on";
  EXPECT_EQ(server.Count(TOKENS), 2);
}

}  // namespace
