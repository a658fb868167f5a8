// Back on the booking screens and the screens around them, in the game's main scene: each screen
// is entered the way a player enters it (the board from the calendar, a setup screen from its
// tile, the card list from a picker, the inbox and goals from the currency bar), then Back is
// pressed twice, by the screen's own Back button or by the phone's back key. Each press goes up
// the road the player came by, never back and forth between two screens (the calendar, a
// stand-in here, goes back to the main menu it was entered from).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/BookingScreens.h"
#include "booking/UIShowSetup.h"
#include "cards/CardScreens.h"
#include "shell/shell_fixture.h"
#include "support/card_picking.h"

namespace tuvex::test {
namespace {

constexpr const char* TILE = "tap Canvas/SafeArea/ShowSetup/List/Viewport/Content/Tile0/Box\n";
constexpr const char* PICKER = "tap Canvas/SafeArea/MatchSetup/Slots/Viewport/Content/Team2Wrestler/Choose\n";
const std::string CARD = CardPicking::PickListed(1);
constexpr const char* GOALS = "tap Canvas/SafeArea/HUD/Achievements\n";
constexpr const char* INBOX = "tap Canvas/SafeArea/HUD/Inbox\n";

class BackRoadsTest : public ShellTest {
 protected:
  void BeforeScene(MainScene& main) override {
    BookingScreens::Register(main.Screens());
    CardScreens::Register(main.Screens());
  }

  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(LoadCatalogueFiles(BookingCatalogue()));
    player->Start();
    player->Init();
    const DataLoader& loader = DataLoader::Instance();
    for (int32_t id : {11, 12, 14, 15, 41, 43, 124, 130})
      if (const auto* w = loader.wrestlers.Find(id)) player->AddCard(std::make_shared<WrestlerBaseCard>(**w), true);
    UIShowSetup::RegisterSeams();
    UIShowSetup::week = Week(0, 0);
  }
  // Week 0's show with one match still to book; the board builds its tiles afresh.
  void FreshShow() {
    auto show = std::make_shared<Show>();
    show->venueCard = Show::STANDARD_VENUE;
    Segment seg;
    seg.segmentType = Segment::SegmentType::MATCH;
    seg.isPendingSetup = true;
    seg.cards.assign(15, nullptr);
    show->segments.push_back(seg);
    player->MyShows() = {show};
    UIShowSetup::showID = -1;
  }
  void TearDown() override {
    UIShowSetup::week.reset();
    UIShowSetup::showID = -1;
    ShellTest::TearDown();
  }
};

TEST_F(BackRoadsTest, BackTwiceGoesUpTheRoad) {
  struct Road {
    const char* name;
    // Taps from the calendar (the board is opened as the calendar opens it when asked).
    bool board;
    std::string taps;
    ScreenType reached;
    ScreenType firstBack;
    ScreenType secondBack;
  };
  const std::vector<Road> roads = {
      {"the board", true, "", ScreenType::ShowSetup, ScreenType::MainCalendar, ScreenType::Main},
      {"a setup screen", true, TILE, ScreenType::MatchSetup, ScreenType::ShowSetup, ScreenType::MainCalendar},
      {"a setup screen after a pick", true, std::string(TILE) + PICKER + CARD, ScreenType::MatchSetup,
       ScreenType::ShowSetup, ScreenType::MainCalendar},
      {"the collection picking", true, std::string(TILE) + PICKER, ScreenType::CardView, ScreenType::MatchSetup,
       ScreenType::ShowSetup},
      {"goals from the calendar", false, GOALS, ScreenType::Achievements, ScreenType::MainCalendar, ScreenType::Main},
      {"the inbox from the calendar", false, INBOX, ScreenType::Inbox, ScreenType::MainCalendar, ScreenType::Main},
  };
  for (const bool byKey : {false, true}) {
    for (const Road& road : roads) {
      SCOPED_TRACE(std::string(road.name) + (byKey ? ", by the back key" : ", by the Back button"));
      FreshShow();
      controller->Open(ScreenType::Main);
      controller->Open(ScreenType::MainCalendar);
      if (road.board) controller->Open(ScreenType::ShowSetup);
      ASSERT_EQ(Run("frames 2\n" + road.taps + "frames 2\n"), 0) << output.str();
      ASSERT_EQ(Current(), road.reached);
      for (const ScreenType expected : {road.firstBack, road.secondBack}) {
        const std::string press =
            byKey ? "back\n" : "tap Canvas/SafeArea/" + std::string(ScreenTypes::Name(Current())) + "/Back\n";
        ASSERT_EQ(Run(press + "frames 2\n"), 0) << output.str();
        EXPECT_EQ(Current(), expected) << ScreenTypes::Name(Current());
      }
    }
  }
}

}  // namespace
}  // namespace tuvex::test
