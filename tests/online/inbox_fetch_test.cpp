// The inbox from the server: the start-up fetch with its retry and its unread count, a message
// that does not read, and the poller's pace (57 s after start, then every 236 s; 57 s after an
// empty answer; idle in the tutorial) with what each kind of answer leaves.
#include <gtest/gtest.h>

#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/session/GameEvents.h"
#include "online/DataLoaderObject.h"
#include "online/StartupSteps.h"
#include "online/online_support.h"

namespace tuvex::test {
namespace {

// Drives the inbox by two routes against the scripted server. The start-up step asks again until
// an answer can be used, and the poller replaces the list on a fixed timetable. Host only owns the
// routines, so each test starts one on it and then moves game time forward. Results are read from
// the DataLoader singleton, while handlers on GameEvents record the badge number and count the HUD
// updates. Request times come from the base fixture, which notes them after each frame, so a page
// has to be scripted before the routine starts.
class Host : public platform::Component {};

// Message 102 fills every field with a value other than zero or empty, and 103 sends its Cash as
// text. The "|" in the first message stands for a line break and is expected back as "\n".
const std::string THREE =
    R"([{"Created":101,"Header":"A","Date":"1/2/2024","Message":"first|line","Cash":0,"Token":0,"Gimmick":0,"Cards":""},)"
    R"({"Created":102,"Header":"B","Date":"1/3/2024","Message":"Key: supportID","Cash":2500,"Token":1,"Gimmick":2,"Cards":"2,3"},)"
    R"({"Created":103,"Header":"C","Date":"1/4/2024","Message":"c","Cash":"10","Token":0,"Gimmick":0,"Cards":""}])";

class InboxFetchTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    badgeToken = GameEvents::Instance().inboxChanged.Add([this](int n) { badge = n; });
    hudToken = GameEvents::Instance().hudChanged.Add([this] { ++hudUpdates; });
    host = platform::CreateObject("Loader")->AddComponent<Host>();
  }
  // Both handlers capture this and sit in a singleton that outlives the fixture, so they must be
  // removed here. Left in place, a later test's event would write into a destroyed object.
  void TearDown() override {
    GameEvents::Instance().inboxChanged.Remove(badgeToken);
    GameEvents::Instance().hudChanged.Remove(hudToken);
    OnlineTest::TearDown();
  }
  Host* host = nullptr;
  // Starts at -1 so that an announced count of 0 can be told from no announcement at all.
  int badge = -1;
  int hudUpdates = 0;
  platform::EventToken badgeToken = 0, hudToken = 0;
};

TEST_F(InboxFetchTest, StartUpFetchReadsEveryMessageInOrderAndCountsTheUnread) {
  // The stored flag marks message 103 as already read, which is why three messages give an unread
  // count of 2.
  Store().SetBool("Inbox103", true);
  Script("inbox_new.php", std::vector<HttpTestServer::Answer>{{"", 500}, {"null"}, {THREE}});
  auto fetch = host->StartRoutine(StartupSteps::Instance().GetInbox());
  Advance(5);
  ASSERT_FALSE(fetch.IsRunning());
  // The first two answers, HTTP 500 and "null", each lead to another request. The second request
  // follows at once and the third one second later, so three requests give the gaps 0 and 1.
  ExpectGaps(GapsOf("inbox_new.php"), {0, 1});
  const auto& inbox = DataLoader::Instance().inbox;
  ASSERT_EQ(inbox.size(), 3u);
  EXPECT_EQ(inbox[0].id, 101);
  EXPECT_EQ(inbox[0].message, "first\nline");
  EXPECT_EQ(inbox[1].header, "B");
  EXPECT_EQ(inbox[1].date, "1/3/2024");
  EXPECT_EQ(inbox[1].cash, 2500);
  EXPECT_EQ(inbox[1].token, 1);
  EXPECT_EQ(inbox[1].gimmick, 2);
  EXPECT_EQ(inbox[1].cards, "2,3");
  EXPECT_EQ(inbox[2].cash, 10) << "a number sent as text reads as its number";
  EXPECT_EQ(DataLoader::Instance().unreadCount, 2);
  EXPECT_EQ(badge, 2);
}

TEST_F(InboxFetchTest, AnswersThatDoNotReadLeaveOutWhatBreaks) {
  DataLoader& loader = DataLoader::Instance();
  // A lone object is valid JSON but not a list, so the whole answer is refused and the inbox is
  // not filled.
  EXPECT_FALSE(StartupSteps::Instance().ReadInbox("{\"Created\":1}"));
  EXPECT_TRUE(loader.inbox.empty());
  // Each of the first three messages breaks one rule: an id that is text, a fractional Cash, and a
  // card list holding "x". Message 7 has no Header, Date, Message or Cards and is still kept, so
  // those may be absent.
  ASSERT_TRUE(StartupSteps::Instance().ReadInbox(
      R"([{"Created":"x","Cash":0,"Token":0,"Gimmick":0},{"Created":5,"Cash":1.5,"Token":0,"Gimmick":0},)"
      R"({"Created":6,"Cash":0,"Token":0,"Gimmick":0,"Cards":"2,x"},{"Created":7,"Cash":0,"Token":0,"Gimmick":0}])"));
  ASSERT_EQ(loader.inbox.size(), 1u);
  EXPECT_EQ(loader.inbox[0].id, 7);
  // Not a list at start-up: the inbox stays empty and start-up goes on.
  Script("inbox_new.php", "<html>");
  auto fetch = host->StartRoutine(StartupSteps::Instance().GetInbox());
  Advance(1);
  EXPECT_FALSE(fetch.IsRunning());
  EXPECT_TRUE(loader.inbox.empty());
  EXPECT_EQ(loader.unreadCount, 0);
}

TEST_F(InboxFetchTest, ThePollerComesAfter57SecondsThenEvery236) {
  DataLoader& loader = DataLoader::Instance();
  Script("inbox_new.php", std::vector<HttpTestServer::Answer>{{THREE},    // read: 179 s + 57 s to the next
                                                              {"", 500},  // failed: the same
                                                              {"[]"},     // empty: the list stays, next in 57 s
                                                              {"null"},   // nothing: 236 s
                                                              {R"([{"Created":9,"Cash":0,"Token":0,"Gimmick":0}])"}});
  const double start = platform::Time();
  host->StartRoutine(DataLoaderObject::CheckForInbox());
  // One second short of the first poll, which shows that nothing is asked at the start.
  Advance(56);
  EXPECT_EQ(server.Count("inbox_new.php"), 0);
  Advance(2);
  ASSERT_EQ(server.Count("inbox_new.php"), 1);
  EXPECT_NEAR(TimesOf("inbox_new.php")[0] - start, 57, 0.1);
  EXPECT_EQ(loader.inbox.size(), 3u);
  EXPECT_EQ(loader.unreadCount, 3);
  EXPECT_EQ(hudUpdates, 1);
  // The clock goes from 58 s to 588 s. Polls fall at 57, 293, 529 and 586 s, so four have been
  // made, and the fifth is due at 822 s.
  Advance(236 * 2 + 57 + 1);
  ASSERT_EQ(server.Count("inbox_new.php"), 4);
  ExpectGaps(GapsOf("inbox_new.php"), {236, 236, 57});
  EXPECT_EQ(loader.inbox.size(), 3u) << "failed, empty and null answers keep the list";
  // The list still holds three unread messages here. The count is cleared by each poll and only a
  // list that was read fills it again, so the two values may disagree.
  EXPECT_EQ(loader.unreadCount, 0) << "each poll starts the count afresh";
  Advance(236);
  ASSERT_EQ(server.Count("inbox_new.php"), 5);
  ExpectGaps(GapsOf("inbox_new.php"), {236, 236, 57, 236});
  ASSERT_EQ(loader.inbox.size(), 1u);
  EXPECT_EQ(loader.unreadCount, 1);
}

TEST_F(InboxFetchTest, ThePollerIsIdleWhileTheTutorialRuns) {
  tutorial = true;
  Script("inbox_new.php", "[]");
  host->StartRoutine(DataLoaderObject::CheckForInbox());
  Advance(57 * 4);
  EXPECT_EQ(server.Count("inbox_new.php"), 0);
  tutorial = false;
  // 58 s is a little more than one 57 s wait, so exactly one request fits in after the tutorial
  // ends.
  Advance(58);
  EXPECT_EQ(server.Count("inbox_new.php"), 1);
}

}  // namespace
}  // namespace tuvex::test
